#pragma once

#include <QString>
#include <memory>

class TCustomConnection;
struct TDadosEntrega;

// The delivery control's rows the billing itself writes: the delivery of a
// future-delivery invoice and the removal of a DAV's delivery. Each runs on
// the connection given, inside whatever transaction it holds (one of its
// own when none is open), so that the billing run keeps or undoes them with
// the invoice.
namespace entregaFatura {

// Records the delivery of a future-delivery invoice: a header for the
// document (released on its issue day) and one item per product; letter
// "B" kept, every other letter recorded as "R"; "R" waits for pickup
// ("01"), "B" is loading ("02"), each status starting on the issue day.
// False for no data or no product; database failures pass.
bool FGravaEntregaFutura(std::unique_ptr<TDadosEntrega> Dados, TCustomConnection* Conexao);

// Removes the delivery of the document with its items; false, and nothing
// removed, when an item is already under way (picked up, in transport,
// delivered). A document without delivery has nothing to remove (true).
bool FExcluiEntregaDocumento(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                             TCustomConnection* Conexao);

}  // namespace entregaFatura
