#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QList>
#include <QString>

class TCustomConnection;

// An item of the terms or forms check list.
struct TItemPrazoForma {
    QString Codigo;
    QString Texto;  // code, " - " and description
    bool Marcado = false;
};

// The payment terms and forms a customer is limited to, without the
// window: the group "Inclusão de Prazos e Formas de Pagamento" with its two
// check lists, the limits of 10 terms and 13 forms, and the lists' texts
// ("001/005/", "01/03/"; empty: no limit) the customer's row keeps. Works on
// the caller's connection (not owned).
class TPrazosFormasCliente {
public:
    static constexpr int kMaximoPrazos = 10;
    static constexpr int kMaximoFormas = 13;

    explicit TPrazosFormasCliente(TCustomConnection* Conexao) : consultas_(Conexao) {}

    // Opening the group (only while hidden): the active terms and every
    // form, those of the working texts checked. False when it was shown
    // already.
    bool BtIncPrazoFormaClick(const QString& Opcao, const QString& PrazosLiberados, const QString& FormasLiberadas);
    bool Visivel() const { return visivel_; }
    const QList<TItemPrazoForma>& CheckListPr() const { return prazos_; }
    const QList<TItemPrazoForma>& CheckListFr() const { return formas_; }
    // Where the focus goes on opening: 0 the terms, 1 the forms, 2 "C&ancelar".
    int FocoAoAbrir() const;
    // Whether "Li&mpar" and "Con&firmar" are enabled in the mode.
    static bool BotoesHabilitados(const QString& Opcao);

    // The user changed an item's check mark; in consultation ("C", "P") it
    // is undone at once. Answers the item's mark afterwards.
    bool CheckListPrClickCheck(int Indice, bool Marcado, const QString& Opcao);
    bool CheckListFrClickCheck(int Indice, bool Marcado, const QString& Opcao);
    // A click on a list (not from the Up or Down arrow) and the release of
    // Space count its checked items; past the limit the warning "O número
    // máximo de seleções foi excedido. Selecione até 10 prazos e até 13
    // formas." and the current item unchecked.
    void CheckListPrClick(int Indice, int UltimaTecla);
    void CheckListFrClick(int Indice, int UltimaTecla);
    void CheckListPrKeyUp(int Indice, int Tecla);
    void CheckListFrKeyUp(int Indice, int Tecla);

    // "Li&mpar": everything unchecked.
    void BtLimpaPrFrClick();
    // "Con&firmar": the working texts rebuilt from the checked items in list
    // order, the group hidden.
    void BtConfPrFrClick(QString& PrazosLiberados, QString& FormasLiberadas);
    // "C&ancelar" (also Esc, leaving the tab, browsing): the group hidden,
    // the texts unchanged.
    void BtCancelPrFrClick();

    // Whether a code is among the codes of a list text ("001/005/").
    static bool ListaContem(const QString& Lista, const QString& Codigo);
    // The list text of the checked items.
    static QString TextoLista(const QList<TItemPrazoForma>& Itens);

private:
    bool marca(QList<TItemPrazoForma>& Itens, int Indice, bool Marcado, const QString& Opcao);
    void limita(QList<TItemPrazoForma>& Itens, int Indice, int Maximo);

    TConsultasClientes consultas_;
    QList<TItemPrazoForma> prazos_;
    QList<TItemPrazoForma> formas_;
    bool visivel_ = false;
};
