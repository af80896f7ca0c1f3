#pragma once

#include "registers/partners/consultas_vinculo_fornecedor.h"

#include <QChar>
#include <QList>
#include <QString>

class IVisaoCadForne;
class TSQLConnection;
struct TEstadoCadForne;

// What the field handlers of the supplier register ask of the form beyond
// its controls: showing the supplier chosen by Previous or Next, the
// register's own field checks they hand over to, the lists that drop down,
// the focus moving on, the windows they open, and closing the screen.
class IPortaCamposFornecedor {
public:
    virtual ~IPortaCamposFornecedor() = default;
    // Shows the supplier of TEstadoCadForne::CodigoMostrar in every field.
    virtual void PMostraDados() = 0;
    // The register's checks of those fields; false after their message.
    virtual bool FValidaTipoFornec() = 0;
    virtual bool FValidaTipoPessoa() = 0;
    virtual bool FValidaNumero() = 0;
    virtual bool FValidaBairro() = 0;
    virtual bool FValidaEmail() = 0;
    // Drops a list down; sends the Down-arrow key to a list as it opens.
    virtual void AbrirLista(const QString& Controle) = 0;
    virtual void SetaAbaixo(const QString& Controle) = 0;
    // The focus to the control after the focused one.
    virtual void FocarProximo() = 0;
    // The hourglass while a window is made.
    virtual void CursorEspera(bool Ligado) = 0;
    // The customer register, non-modal ("Inclui Clientes"), and the
    // customer import dialog ("Importar Clientes"), modal.
    virtual void AbrirCadastroClientes() = 0;
    virtual void AbrirImportacaoClientes() = 0;
    // The supplier filter, when open with its type list focused, takes
    // the type chosen here; false when it is not.
    virtual bool DefinirTipoFiltroFornecedor(const QString& CodTipo) = 0;
    // Closes the screen.
    virtual void Fechar() = 0;
};

// The field handlers of the supplier register's "Dados" page that are no
// checks of their own: the phone layout, the size-type and person-type
// pairs of edit and list, the account and type lookups, the status-bar
// hints, Previous and Next, and the screen's set-up on show and on its
// first paint. Works on the form's view and state and the connection given
// (none owned).
class TCamposFornecedor {
public:
    TCamposFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado, IPortaCamposFornecedor& Porta,
                      TSQLConnection* Conexao);

    // --- Creation ---
    // The control hints, the size-type items and the lists of the lookups.
    void PConfiguraControles();
    // The person types ("F" "Física", "J" "Jurídica") into their list.
    void PCarregaTiposPessoa();
    // The cash accounts and the accounting accounts read again into their
    // lists; the supplier types into theirs.
    void PAbrePlanoContasCaixa();
    void PReabreContasContabeis();
    void PCarregaTiposFornecedor();

    // --- Opening the other registers ---
    void BtIncluirClienteClick();
    void BtImportarClick();

    // --- Phones ---
    // Entering a phone leaves its digits; leaving it lays them out.
    void FoneEnter() { telefoneEnter(QStringLiteral("Fone")); }
    void FoneExit() { telefoneExit(QStringLiteral("Fone")); }
    void FaxEnter() { telefoneEnter(QStringLiteral("Fax")); }
    void FaxExit() { telefoneExit(QStringLiteral("Fax")); }
    void CelularEnter() { telefoneEnter(QStringLiteral("Celular")); }
    void CelularExit() { telefoneExit(QStringLiteral("Celular")); }

    // --- Size type ---
    // Only the digits and Backspace are typed (also in the code field).
    static bool TipoFornecKeyPress(QChar Tecla);
    void TipoFornecChange();
    bool TipoFornecExit();
    void MostraTipoFornecChange();
    void MostraTipoFornecDropDown();

    // --- Person type ---
    void MostraTipoPesEnter();
    void MostraTipoPesDropDown();
    void MostraTipoPesCloseUp();
    bool MostraTipoPesExit();
    // The key of the person type chosen ("" none).
    QString TipoPessoaEscolhido() const;

    // --- Account and type lookups ---
    void MostraCxClick();
    void MostraCtCtBredClick();
    void MostraTipoForClick();
    // The keys of the lookups' lists, in the lists' order.
    const QList<TChaveDescricaoFornecedor>& ContasCaixa() const { return contasCaixa_; }
    const QList<TChaveDescricaoFornecedor>& ContasContabeis() const { return contasContabeis_; }
    const QList<TChaveDescricaoFornecedor>& TiposFornecedor() const { return tiposFornecedor_; }

    // --- Hints and triggers ---
    void EnderecoEnter();
    bool NumeroExit();
    void DadosPrincipaisEnter();
    bool BairroExit();
    bool EMailExit();
    void NomeChange();

    // --- Previous and next ---
    void BtAnteriorClick() { vizinho(false); }
    void BtProximoClick() { vizinho(true); }

    // --- Screen set-up ---
    // The usage record with the caption, then PConfiguraTela.
    void FormShow(const QString& Titulo);
    void PConfiguraTela();
    // The first paint only: with the web integration of the back office on
    // (PARACAD.IntegraWebRetaguarda "S") the screen says so and closes.
    void FormPaint();
    void btnVideoTreiClick();

private:
    void telefoneEnter(const QString& Controle);
    void telefoneExit(const QString& Controle);
    void vizinho(bool Proximo);
    bool enter() const;
    // The key of the list's chosen row ("" none).
    static QString chaveEscolhida(const QList<TChaveDescricaoFornecedor>& Lista, int Indice);
    static QStringList descricoes(const QList<TChaveDescricaoFornecedor>& Lista);

    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    IPortaCamposFornecedor& porta_;
    TSQLConnection* conexao_;
    QList<TChaveDescricaoFornecedor> tiposPessoa_;
    QList<TChaveDescricaoFornecedor> contasCaixa_;
    QList<TChaveDescricaoFornecedor> contasContabeis_;
    QList<TChaveDescricaoFornecedor> tiposFornecedor_;
    // The status-bar text saved between entering the street and leaving
    // the number.
    QString statusSalvo_;
    bool pintado_ = false;
};
