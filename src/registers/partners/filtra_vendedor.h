#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The route filter's dialog as its engine sees it: the named controls of
// controlesFiltraVendedor::Nomes, the route lookup's rows and key, and
// closing.
class IVisaoFiltraVendedor : public IVisaoControles {
public:
    // The lookup's rows (code, name), in the order shown.
    virtual void DefinirRotas(const QList<QPair<QString, QString>>& Rotas) = 0;
    // The code of the route the lookup shows ("" none); showing a code that
    // is not a row shows none.
    virtual QString ChaveRota() const = 0;
    virtual void DefinirChaveRota(const QString& CodRota) = 0;
    // The lookup's list dropped down; the focus on to the next control.
    virtual void AbrirListaRotas() = 0;
    virtual void FocarProximo() = 0;
    virtual void Fechar() = 0;
};

// "Filtra vendedores": the route whose sellers the seller list prints. The
// result is empty for every seller, a route code of five digits, or
// Cancela when the user cancelled; Esc leaves it empty. Routes are read on
// the connection given (not owned); messages go through TMessageUtil.
class TFiltraVendedor {
public:
    static inline const QString Cancela = QStringLiteral("CANCELA");

    TFiltraVendedor(IVisaoFiltraVendedor& Visao, TCustomConnection* Conexao);

    const QString& RotaFiltro() const { return rotaFiltro_; }

    // The routes into the lookup, by name; the result cleared.
    void FormCreate();
    // The lookup follows the typed code; the code follows the lookup.
    void CodRotaChange();
    void MostraRotaClick();
    // Entered with Enter and no code: the list drops down. Closed other
    // than by Esc or Enter: on to the next control.
    void MostraRotaEnter(int UltimaTecla);
    void MostraRotaCloseUp(int UltimaTecla);
    // The code check: empty (or the box disabled) passes; otherwise the
    // code of five digits must be a route ("Rota não cadastrada !").
    bool CodRotaExit2();
    // Leaving the code (or the lookup) with Enter checks it.
    void CodRotaExit(int UltimaTecla);
    void BtOkClick();
    void BtCancelarClick();

private:
    IVisaoFiltraVendedor& visao_;
    TCustomConnection* conexao_;
    QString rotaFiltro_;
};
