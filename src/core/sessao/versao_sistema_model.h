#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One row of VERSAO_SISTEMA: the versions of one program that ran on one
// workstation on the row's day. A row is identified by Maquina, SerieHD and
// Sistema together.
class TVersaoSistemaModel {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString SerieHD MEMBER SerieHD)
    Q_PROPERTY(QString Maquina MEMBER Maquina)
    Q_PROPERTY(QString Sistema MEMBER Sistema)
    Q_PROPERTY(QString Versao MEMBER Versao)
    Q_PROPERTY(QDateTime Data MEMBER Data)

public:
    int Id = 0;
    QString SerieHD;   // hardware serial of the workstation
    QString Maquina;   // computer name
    QString Sistema;   // system code of the program ("KWF")
    QString Versao;    // the versions that ran on the row's day, comma-separated
    QDateTime Data;    // the day of the last change
};
