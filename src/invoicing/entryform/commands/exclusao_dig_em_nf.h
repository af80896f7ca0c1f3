#pragma once

#include <QString>

class TMotorDigEmNf;
class TPedidoc;
class TPedidoi;

// Deleting the document the entry form shows, with everything its entry
// wrote elsewhere: serial reservations and movements, lots, prescriptions,
// return and related-item links, kit lines, vehicle data, service cities,
// wholesale discounts, reversal rows, exchange links and the marks left on
// the DAV or quote it came from. The whole deletion is one transaction: a
// failure anywhere leaves the document as it was.
class TExclusaoDigEmNf {
public:
    explicit TExclusaoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // Silencioso skips the confirmation. Whatever the outcome, the header
    // returns to consultation and the header's Cancel is clicked.
    void PExcluiCab(bool Silencioso);
    // Deletes the item shown with what its entry wrote; true when the item
    // is gone. When none is left, offers to go on typing items or deletes
    // the header too.
    bool FExcluiItem();
    // One item row with what its entry wrote (serials, audit, integration,
    // related rows), inside the caller's run; the kit deletion uses it for
    // each component. Its lots are the caller's.
    void excluiItem(const TPedidoi& Item, const QString& TipoMovSerie);
    // The document lost its last item: go on typing items or delete it.
    void semItens();

private:
    bool podeExcluir(bool Silencioso);
    void excluiDocumento();
    void excluiLinhaPedidoI(const TPedidoi& Item);
    // The item's prescriptions and return links.
    void excluiLinhasDoItem(const TPedidoi& Item);
    void voltaConsulta();
    void recusaItem();
    // The integration rows of a deleted item or header.
    void integracaoItem(const TPedidoi& Item);
    void integracaoCabecalho(const TPedidoc& Cab);
    void excluiCabecalho(const TPedidoc& Cab);

    TMotorDigEmNf& m_;
};
