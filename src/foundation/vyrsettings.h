#pragma once

#include <QMap>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariant>

// The application's settings: a map from full keys ("Settings/" + key) to
// values, kept in memory and saved as config.dat, a bare QDataStream of the
// map (stream version Qt 5.9, big-endian).
//
// instance() is the process-wide store. Further stores may be constructed and
// bound to another file (a flash drive's config.dat) without touching it.
class VYRSettings
{
public:
    // Registers a metatype with its stream operators. The item model hands in
    // the vault-list type this way, because it lives above this library.
    using TypeRegistrar = void (*)();

    VYRSettings();
    ~VYRSettings();

    static VYRSettings *instance();

    static QString settingsKey(const QString &key);

    void setFileName(const QString &path);
    QString fileName() const;

    // 0 loaded or no file; 1 the file cannot be opened or is damaged (the map
    // is then empty).
    int read();
    // 0 written; 1 error (the old file is left as it was, the store stays
    // modified).
    int write();

    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    QVariant lookup(const QString &fullKey, const QVariant &defaultValue) const;
    static QVariant globalValue(const QString &fullKey, const QVariant &defaultValue);
    bool contains(const QString &fullKey) const;
    // The full keys held, in order.
    QStringList keys() const;
    bool isModified() const;

    // Every store constructed from now on runs the registrar, and it runs at
    // once as well, so the type is known before any config.dat is read.
    static void addTypeRegistrar(TypeRegistrar registrar);

private:
    Q_DISABLE_COPY(VYRSettings)

    static void prepareProcess();

    // Pool tasks read through globalValue while the GUI thread may change a
    // value; the lock keeps the map consistent for both.
    mutable QReadWriteLock m_lock;
    QMap<QString, QVariant> m_values;
    QString m_fileName;
    bool m_modified = false;
};
