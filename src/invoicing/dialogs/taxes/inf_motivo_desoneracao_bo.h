#pragma once

#include <QList>
#include <QString>

class TCliente;

// The relief reasons ("motivo de desoneração") an item's ICMS CST may take,
// and the SUFRAMA warning of the choice.
class TInfMotivoDesoneracaoBO {
public:
    struct TMotivo {
        int Codigo = 0;
        QString Descricao;
    };

    // The situation digits of the three-character CST (its second and third
    // characters) as a number; a text that is not a number raises.
    static int SituacaoCST(const QString& CST);
    // The reasons whose CST list holds the situation number of CST, in the
    // order they are read.
    static QList<TMotivo> Motivos(const QString& CST);
    // Whether choosing the reason Descricao for Cliente (none: no warning)
    // must warn that its SUFRAMA registration is missing.
    static bool FaltaInscricaoSuframa(const QString& Descricao, const TCliente* Cliente);
    // The warning itself.
    static QString AvisoSuframa();
};
