#pragma once

#include <QString>

// One named set of document options and its stored form.
class Template
{
public:
    QString name;
};
