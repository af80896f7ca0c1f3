#pragma once

#include "registers/operations/consultas_operacoes_opcoes.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TContextoCadTipoOP;

// What the integration options ask of the window beyond its controls: the
// link lookup's entries, its list dropped down, the focus moved on and the
// most characters the link code takes. The engine implements it by
// forwarding to the window.
class IRotinasIntegracaoTipoOperacao {
public:
    virtual ~IRotinasIntegracaoTipoOperacao() = default;

    virtual void PreencherLista(const QString& Lista, const QStringList& Itens) = 0;
    virtual void AbrirLista(const QString& Lista) = 0;
    virtual void FocarProximoControle() = 0;
    virtual void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) = 0;
};

// The tab "Integração" of the operation-type register without the window:
// the bank data by the bank integration, the cash integration and the
// obligation of a cash account, and the link to a card administrator or a
// finance company with its code and lookup. Works on the register's context
// and routines (not owned); the lists are read on the context's connection.
class TIntegracaoTipoOperacao {
public:
    TIntegracaoTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasIntegracaoTipoOperacao& Rotinas);

    // "Integração &Bancária": the bank data open unless it never integrates.
    void IntBanClick();
    // "Integração com o &Caixa": the cash account's obligation follows it;
    // the PDV's type cannot integrate under a detailed cash closing.
    void IntCxaClick();
    // "Conta Cxa Obrigatória" may not be "Não" while always integrating.
    void InfContaCxaClick();

    // The two link kinds exclude each other; each clears the link and lists
    // its own companies.
    void ckAdmCartClick();
    void ckFinanceiraClick();
    void GroupTpDeIntegracaoExit();
    void OpcaoIntegracaoFinanceiraAdmCartClick();

    // Link letter "A" card administrator, "F" finance company, empty none:
    // the option (in an inclusion), the code and the lookup cleared, the
    // code's length set for the letter. The save calls it with an empty
    // letter and then FechaListaVinculo.
    void PLimpaVinculoFinanceiro(const QString& Vinculo);
    void FechaListaVinculo();

    // The code and its lookup.
    void CodFinanceiraAdmCartChange();
    void CodFinanceiraAdmCartExit();
    void MostraFinanceiraAdmCartEnter();
    void MostraFinanceiraAdmCartExit();
    // A row picked in the lookup: written into the code while the lookup
    // has the focus.
    void dsFinanceiraCartConDataChange();
    // The lookup's list closed, with the mouse or with a key.
    void MostraFinanceiraAdmCartCloseUp(bool ComMouse);

    // The lookup's rows as listed now, and the code's length (4 card, 2
    // finance, 0 never set).
    const QList<operacoes::TVinculoFinanceiro>& ListaVinculo() const { return lista_; }
    int TamanhoCodigoVinculo() const { return tamanhoCodigo_; }

private:
    bool marcado(const QString& Controle) const;
    void ligaVinculo(const QString& Controle, const QString& Outro, const QString& Vinculo);
    void abreListaVinculo(const QString& Vinculo);

    TContextoCadTipoOP& c_;
    IRotinasIntegracaoTipoOperacao& rotinas_;
    QList<operacoes::TVinculoFinanceiro> lista_;
    int tamanhoCodigo_ = 0;
    // A link box being set by the other one's click.
    bool ligando_ = false;
};
