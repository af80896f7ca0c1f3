#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The vocabulary every delivery routine shares: the two-digit statuses of a
// delivery item, the groups of them the queries ask for, the delivery type
// letters and the first status the release gives each letter.
namespace entregas {

namespace status {
inline const QString AguardandoRetirada = QStringLiteral("01");
inline const QString EmCarregamento = QStringLiteral("02");
inline const QString AguardandoVeiculo = QStringLiteral("03");
inline const QString EmTransito = QStringLiteral("04");
inline const QString RetiradaPeloCliente = QStringLiteral("05");
inline const QString Entregue = QStringLiteral("06");
inline const QString EntregueParcialmente = QStringLiteral("07");
inline const QString NaoEntregue = QStringLiteral("08");
inline const QString Cancelado = QStringLiteral("09");
inline const QString AguardandoOutraFilial = QStringLiteral("10");
inline const QString AComprar = QStringLiteral("11");
inline const QString EmSeparacao = QStringLiteral("12");
inline const QString TrocaNaoDevolvida = QStringLiteral("13");
inline const QString TrocaDevolvida = QStringLiteral("14");
inline const QString AguardandoBaixaAutomatica = QStringLiteral("15");
}  // namespace status

namespace tipo {
inline const QString Retirada = QStringLiteral("R");       // picked up by the customer at the counter
inline const QString Entrega = QStringLiteral("E");        // loaded and delivered
inline const QString OutraFilial = QStringLiteral("L");    // picked up at another branch
inline const QString AComprar = QStringLiteral("C");       // goods still to be bought
inline const QString SemStatus = QStringLiteral("D");      // released without status
inline const QString Balcao = QStringLiteral("B");         // a product's own letter, recorded as R
}  // namespace tipo

// Groups of statuses, as SQL lists of the program's own constants
// ("'01','02'"), for the statements that ask for them.
QString ListaSql(const QStringList& Status);
// Waiting: "01" and "02".
const QStringList& Aguardando();
// In transport: "03" and "04".
const QStringList& EmTransporte();
// Handed over: "05" and "06".
const QStringList& Entregues();
// The statuses that do not put a delivery under way: "01", "02" and "08" to
// "13" and "15". Any other status that is not empty ("03" to "07", "14")
// means the item has left the waiting states.
const QStringList& ForaDoAndamento();

// What the release does to an item that has no status yet: the first
// status of each delivery type letter ("E" loading, "L" waiting at another
// branch, "C" to buy), none for "D", and "01" for every other letter.
struct TPrimeiroStatus {
    QString Tipo;
    QString Status;
};
const QList<TPrimeiroStatus>& PrimeirosStatus();

// One row of the built-in status table: code, description, default grid
// colour (a colour text, "$00BBGGRR" or a colour name).
struct TStatusEntrega {
    QString Codigo;
    QString Descricao;
    QString Cor;
};
// The fifteen statuses "01" to "15", in code order.
const QList<TStatusEntrega>& PCarregaStatusEntrega();

}  // namespace entregas
