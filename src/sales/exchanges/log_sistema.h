#pragma once

#include <QDateTime>
#include <QString>

// One row of the operations journal LOGSISTEMA (its number is given by the
// database). The customer and the three amounts are not filled by this
// program: they keep their empty and zero values.
class TLogSistema {
public:
    QString Codempresa, Rotina, Numnf, Serie;
    int IdCaixa = 0;
    QString Cadoper, Usuario;
    QDateTime Data;
    QString Hora, Codturno, Liberadopor, Tipoliberacao, Descricao, Historico;

    const QString& GetCodcliente() const { return codcliente_; }
    double GetValortotalnfce() const { return 0; }
    double GetDescontoglobal() const { return 0; }
    double GetAcrescimoglobal() const { return 0; }

private:
    QString codcliente_;
};
