#pragma once

#include <QMetaType>
#include <QString>

// A user of the program (one CADUSUA row, keyed by USUARIO).
class TCadusua {
    Q_GADGET
    Q_PROPERTY(QString Usuario READ GetUsuario WRITE SetUsuario)
public:
    // The login name, as the journals and movement rows carry it.
    const QString& GetUsuario() const { return usuario_; }
    void SetUsuario(const QString& Valor) { usuario_ = Valor; }

private:
    QString usuario_;
};
