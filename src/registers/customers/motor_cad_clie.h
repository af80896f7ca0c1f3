#pragma once

#include <QString>
#include <QStringList>

class IVisaoCadClie;
class TContatosCliente;
class TChecagensCamposCliente;
class TCustomConnection;
class TParacad;
struct TEstadoCadClie;

// What the modes engine asks of the form beyond its controls: the access
// level of the window, the status bar, the contacts grid, read-only flags,
// the history frame, the customer search dialog, closing the window, and
// the operations of the other topics it hands over to. The form implements
// it; engine tests record it.
class IPortaMotorCadClie {
public:
    virtual ~IPortaMotorCadClie() = default;

    // The logged user's level on the register's window ("0" ... "4").
    virtual QString NivelAcesso() = 0;
    // The status bar's panel 0 or 1; Negrito writes it in bold.
    virtual QString Status(int Painel) = 0;
    virtual void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false) = 0;
    // The contacts grid rebuilt with these titles, one title row and one
    // empty row, no fixed column; and whether its cells may be edited.
    virtual void MontarGradeContatos(const QStringList& Titulos) = 0;
    virtual void PermitirEdicaoContatos(bool Sim) = 0;
    // A field that shows its text and takes no typing.
    virtual void DefinirSomenteLeitura(const QString& Controle, bool Sim) = 0;
    // The remark memo back to its normal size and place.
    virtual void RestaurarObservacao() = 0;
    // The history tab: loads the frame for the customer and mode, or
    // resets its summary values.
    virtual void PCarregaHistorico(const QString& CodCliente, const QString& Opcao) = 0;
    virtual void PLimpaHistorico() = 0;
    // Shows the stored customer of that code in every field.
    virtual void PMostraDados(const QString& CodCliente) = 0;
    // Runs the deletion of the shown customer.
    virtual void PExclui() = 0;
    // Route, sale type and "Retém ISS" enabled for the mode.
    virtual void PHabilitaRotaTipoVenda(bool PodeAlterarTipoVenda) = 0;
    // The per-branch accounts list: whether it is open, and closing it.
    virtual bool ContasFiliaisVisiveis() = 0;
    virtual void FecharContasFiliais() = 0;
    // The customer search dialog ("Pesquisa Cliente"), modal; false when
    // nothing was picked.
    virtual bool PesquisarCliente(QString& CodCliente) = 0;
    // Closes the window (without asking).
    virtual void FecharJanela() = 0;
    // The caption of a mandatory field written in bold.
    virtual void DestacarRotulo(const QString& Controle) = 0;
    // The telephone field without its edit mask.
    virtual void RemoverMascaraFone() = 0;
    // The status bar yellow with a regular font (a warning about the field
    // in use), or back to its colours.
    virtual void DestacarStatus(bool Sim) = 0;
    // The fingerprint identification ("Senha biométrica"), modal; false
    // when it was cancelled or named no customer.
    virtual bool IdentificarPorDigital(QString& CodCliente) = 0;
};

// The customer register's modes and controls without the window: creation,
// activation and showing, the idle state by the user's rights, the entry
// into each mode, the rules that enable, clear, show and hide the record's
// controls, leaving a mode or the window, the tabs and the header. Works on
// the form's view, its shared state, the field checks (which keep the
// chosen-customer and find-by switches) and the caller's connection (none
// owned). Messages and questions go through TMessageUtil.
class TMotorCadClie {
public:
    TMotorCadClie(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaMotorCadClie& Porta,
                  TChecagensCamposCliente& Campos, TCustomConnection* Conexao);

    // Switches computed at creation.
    bool UtilizaNFeNFSe = false;
    bool UtilizaNFCe = false;
    bool UtilizaREDF = false;
    bool UsaCartoes = false;
    bool PermiteListar = false;
    // Read at activation.
    bool PermiteAlterarTipoVenda = false;
    bool BloqueiaAoCadastrar = false;
    bool EnderecoUnico = false;
    // The consultation was reached from the search list.
    bool VeioDaPesquisa = false;
    // "OS" when the exchanges screen opened the register; the new code
    // after a saved inclusion.
    QString OrigemChamada;
    // The code PMostraDados shows next (browsing, the copy).
    QString CodigoMostrar;

    // The window's creation: the switches, the walk-in customer, the
    // controls the settings show, the fields closed.
    void FormCreate();
    // Every activation: blocking, single address, free fields, the
    // registration sheet button, the idle state and the sale-type right.
    void FormActivate();
    // Showing: first tab, cleared marks, the inclusion of the "OS" origin.
    void FormShow();

    // The idle state for the user's rights.
    void HabilitaOpcao();
    // The alteration and exclusion rights on the shown customer.
    void PTestaPermissao();
    // Enters the mode held in Opcao.
    void PExecutaOpcao();
    void PCamposEnabled();
    void PCamposNaoEnabled();
    // Entering the CNPJ/CPF: the find-by hint of a consultation, or in an
    // alteration why a number the customer's movements hold cannot change;
    // leaving it puts the status bar back as it was.
    void CGCCPFEnter();
    // "&Consulta": the consultation mode, then, where the settings ask for
    // it, the customer identified by fingerprint and shown.
    void BtConsClick();
    void CGCCPFSaida();
    void PCamposLimpa();
    void PCamposVisiveis();
    void PCamposNaoVisiveis();
    void POpVisiveis();
    void POpNaoVisiveis();

    // The option buttons.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtCancelarClick();
    // Whether the window may close (in "I" and "A" the abort question);
    // when it may, the origin mark and the search mark are cleared.
    bool FormCloseQuery();
    // Back to idle after a save, a deletion, Cancelar.
    void PVoltaStatus();

    // A tab brought forward by its caption; a tab entered.
    void PageClienteChange(const QString& Aba);
    void AbaEnter(const QString& Aba);
    // Hiding "Complementares" hides the payment-terms group.
    void CompletHide();
    // A wheel notch over a focused grid acts as the Up (forward) or Down
    // arrow: the key code to send.
    static int TeclaDaRodaDoMouse(int Delta) { return Delta > 0 ? 38 : 40; }
    // The header above the tabs: code, " - " and name.
    void PNomeCliente();
    // A new customer copied from one picked in the search dialog.
    void PCopiaDadosCliente();
    // Whether the tab "Campos Pessoais" is visible now (one free field is).
    bool PVerificaAbaCamposPessoais();
    // The bold captions of the mandatory fields (at creation).
    void PDestacaCamposObrigatorios();
    // The personal tab and its first field that takes the focus, else the
    // contacts grid; nothing with the tab hidden.
    void PFocaCamposPessoais();
    // Enter in the delivery CEP: on to the personal fields when no card
    // number takes the focus.
    void CepEntKeyDown(int Tecla);
    // A free field left with Tab or Enter towards a control that is not an
    // edit: the rural-producer tab when visible, else the contacts grid.
    void EdCampoLivreExit(bool ParaEdicao);
    // The phone, fax and mobile keep only their digits while typed; the fax
    // is laid out when left.
    void FoneEnter() { somenteDigitos(QStringLiteral("Fone")); }
    void FaxEnter() { somenteDigitos(QStringLiteral("Fax")); }
    void CelularEnter() { somenteDigitos(QStringLiteral("Celular")); }
    void FaxExit();
    // Leaving the contacts grid: a phone or fax cell laid out; with Tab on
    // to "&OK" when it takes the focus.
    void GridContatosExit(TContatosCliente& Contatos);
    // A reconcile error of the customer's data set, shown as a warning.
    static void ClienteReconcileError(const QString& Mensagem);

    // The contacts grid's titles with and without NF-e/NFS-e.
    static QStringList TitulosContatos(bool UtilizaNFeNFSe);

private:
    // The CNPJ/CPF is read-only (an alteration of a customer with
    // movements), and the status text its entry replaced.
    bool cgcTravado_ = false;
    bool statusDestacado_ = false;
    QString statusAntesCgc_;

    QString nivel();
    void camposLivres(const TParacad& Paracad);
    void grupoNFe();
    void produtorRural();
    bool offlineCliente();
    bool locaisEntregaPermitidos();
    bool impostosNaPrevenda();
    QString codClienteEmp();
    void focarPrimeiro(const QStringList& Controles);
    void somenteDigitos(const QString& Controle);
    void focarContatos();

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaMotorCadClie& porta_;
    TChecagensCamposCliente& campos_;
    TCustomConnection* conexao_;
};
