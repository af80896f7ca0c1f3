#pragma once

#include <QString>

class TMotorDigEmNf;

// Small item routines of the entry form: a returned product's pending
// delivery, the enabling of the item's tax fields, the extra rights on an
// order imported from a DAV, the item's ICMS deferral, the FCP ST value and
// group, and the pre-sale lot reservation test.
class TUtilitariosItemDigEmNf {
public:
    explicit TUtilitariosItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // True when the product must be refused on the return: its delivery is
    // still pending under the returned order (after the warning, and the
    // supervisor release where the rule asks for it).
    bool FEntregaPendenteDevolucao(const QString& CodProd, const QString& CodPedidoDevol,
                                   const QString& TipoPedidoDevol);
    void PAvisaEntregaPendente(int Tipo, const QString& Produto, const QString& Pedido);
    void PHabilitaImpostosItem(bool Habilita);
    void PPermiteAlterarImportado();
    void PZeraDiferimento();
    void btnICMSDiferimClick();
    void PCalculaValorFCPST();
    void PMostraFCPST(bool Visivel);
    bool FLoteReservadoDAV(const QString& Documento, const QString& CodProd, const QString& CodLote);

private:
    TMotorDigEmNf& m_;
};
