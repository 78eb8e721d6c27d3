#include "app/MySettings.h"

QString MySettings::AppPath;

MySettings &MySettings::getInstance()
{
    static MySettings instance;
    return instance;
}
