#pragma once

#include "core/db/condicao_sql.h"
#include "core/funcoes/registro.h"
#include "model/estoque/entregas/dados_entrega.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class TCustomConnection;

// The delivery routines of billing, release and cancellation, over the
// delivery headers and items (TEntregacDao, TEntregaiDAO). Each runs on the
// connection it is given, or on the shared connection of TConexao when given
// none, inside whatever transaction that connection holds; a routine that
// writes several statements runs them in that transaction, or in one of its
// own when none is open, so that they are kept or undone together. The
// logged branch and the movement date are those of the login (ValoresLogin).
namespace entregas {

// The orders an invoice was billed from, which the fiscal records know: the
// check before an invoice of several orders is cancelled asks it for them.
// The fiscal records register their answer at start-up.
class IPedidosDaNota {
public:
    struct TPedidoNota {
        QString CodEmpresa;
        QString TipoPedido;
        QString CodPedido;
    };
    virtual ~IPedidosDaNota() = default;
    virtual QList<TPedidoNota> PedidosDaNota(const QString& CodEmpresa, const QString& NumNf,
                                             TCustomConnection* Conexao) = 0;
};
// The answer is registered in Registro<IPedidosDaNota> (not owned).

// Records the delivery of a billed invoice: a header of type "51" for the
// logged branch, released on the invoice's issue day, and one item per
// product line (letter "B" recorded as "R"; "R" waits for pickup, "01",
// every other letter is loading, "02", stored as "E"), each with the lot
// written off for it. Answers false for no data; any failure is shown
// ("Ocorreu um erro ao gerar dados da entrega" + line break + the cause)
// and answers false.
bool FGeraDadosEntrega(std::unique_ptr<TDadosEntrega> DadosEntrega, TCustomConnection* Conexao = nullptr);

// Releases the document for delivery on the movement date and gives every
// item without status its first status (PrimeirosStatus); items of type
// "L" to be picked up at the releasing branch become counter pickups, "R"
// in "01". A failure after the header was found raises "Erro ao liberar a
// entrega!" + line break + the cause, and nothing changes.
void PLiberaEntrega(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                    TCustomConnection* Conexao = nullptr);

// Undoes the release unless the delivery is under way (then false, nothing
// changed).
bool FCancelaLiberacaoEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                              TCustomConnection* Conexao = nullptr);
// Takes the document's delivery back from its release when none of its
// items is out: false (nothing changed) when one is; else the release and
// the items' status are emptied, an audit row written, and true. Runs in
// the caller's transaction on Conexao.
bool FLiberaEntregaDocumento(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                             TCustomConnection* Conexao);
// Whether the release of the document's delivery may be undone.
bool FPodeCancelarEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                          TCustomConnection* Conexao = nullptr);
// Whether an item of the delivery has a status that puts it under way.
bool FEntregaEmAndamento(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao = nullptr);
// Empties the release day of the header and the status, status day and
// time and delivery day of every item, and writes one audit row (MOVLOG).
// A database failure raises "Ocorreu um erro ao cancelar a entrega. " + the
// cause.
bool FCancelaEntrega(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao = nullptr);
// Clears the invoice number from the branch's items that carry it. A
// database failure raises "Ocorreu um erro ao atualizar dados do
// cancelamento da NF na entrega. " + the cause.
void PLimpaNotaEntrega(const QString& NumNf, const QString& CodEmpresa, TCustomConnection* Conexao = nullptr);
// Whether no delivery item of the invoice is under way: neither an item
// carrying the invoice number nor an item of the delivery of one of the
// invoice's orders (IPedidosDaNota). Raises when no answer for the
// invoice's orders is registered.
bool FNotaSemItensEntregues(const QString& NumNf, const QString& CodEmpresa, TCustomConnection* Conexao = nullptr);
// Deletes the delivery with its items; a header without items is left in
// place. A failure is shown ("Ocorreu um erro ao apagar os dados da
// entrega" + line break + the cause), nothing deleted.
void PApagaEntrega(int IdEntregac, const QString& CodEmpresa, TCustomConnection* Conexao = nullptr);

// The grid colour of a status: STATUSCE.CORGRID of the code padded to two
// digits (an empty code counts as "01"), else the built-in colour of the
// status, empty outside "01" to "15". A code that is no number and has no
// STATUSCE row raises the conversion error.
QString PCorStatusEntrega(const QString& CodStatus, TCustomConnection* Conexao = nullptr);

// The next delivery header and item ids.
int FProximoIdEntregaC(TCustomConnection* Conexao = nullptr);
int FProximoIdEntregaI(TCustomConnection* Conexao = nullptr);

// The lot written off for the product by the document of the logged
// branch, trimmed; empty when none.
QString PRetornaLoteBaixa(const QString& Documento, const QString& TipoMov, const QString& CodProd,
                          const QString& CodCliente, TCustomConnection* Conexao = nullptr);

// The value of CampoRetorno in the first row of Tabela whose CampoChave is
// ValorChave and where Complemento holds (its text begins with "AND"), or
// the integer 0 when no row comes back. Table and column names come only
// from the program's constants (anything but a plain name is refused); the
// key and the complement's values are bound.
QVariant PBuscaCampoTabela(const QString& Tabela, const QString& CampoRetorno, const QString& CampoChave,
                           const QVariant& ValorChave, const TCondicaoSQL& Complemento = {},
                           TCustomConnection* Conexao = nullptr);
// The Firebird type name of the column ("VARCHAR", "INTEGER", ...; "UNKNOWN"
// for a type without a name here), empty when the column does not exist.
QString PRetornaTipoCampo(const QString& Tabela, const QString& Campo, TCustomConnection* Conexao = nullptr);

}  // namespace entregas
