#pragma once

#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/topicos_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral.h"

#include <QString>
#include <QStringList>

// What the sheet's modes ask outside the screen: whether the customer's
// CPF/CNPJ may no longer change, where a printout goes, and the printout.
class IServicosFichaCadastral {
public:
    virtual ~IServicosFichaCadastral() = default;
    // The customer has movements that lock its CPF/CNPJ.
    virtual bool PossuiMovimentacao(const QString& CodCliente) = 0;
    // The print-destination dialog: "I" print, "V" preview, "C" nothing.
    virtual QString DestinoImpressao() = 0;
    // The sheet of CodCliente with the typed CPF/CNPJ; the phone texts as
    // the screen shows them. Visualizar previews, otherwise prints at once.
    virtual void ImprimirFicha(const QString& CodCliente, const QString& CgcCpf, const QString& Telefone,
                               const QString& Celular, const QString& TelefoneEmp, bool Visualizar) = 0;
};

// The customer a new sheet starts from when the customer register asks.
struct TClienteFichaNova {
    QString CodCliente;
    QString Nome;
    QString CgcCpf;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Estado;
    QString CodCidade;
    QString Cep;
    QString Fone;
    QString Celular;
    QString EMail;
};

// The registration sheet screen's modes: inclusion, alteration, exclusion
// and search with their buttons by access level, the wizard's steps, the
// code box, OK and Cancelar around the storage and the checks, and the
// printout; also the calls the customer register opens the screen with.
class TModosFichaCadastral {
public:
    TModosFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                         IArmazenamentoFichaCadastral& Armazenamento, IChecagensFichaCadastral& Checagens,
                         IServicosFichaCadastral& Servicos);

    // The entry controls the modes lock and unlock, and the nine phones.
    static QStringList CamposEntrada();
    static const QStringList& Telefones();

    // The window's life.
    void FormCreate();
    void FormActivate();

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void PesquisarClick();
    void btOkClick();
    void btCancelClick();
    void btnImprimiFichaClick();
    void ProxPassoClick();
    void AntPassoClick();
    void PcPrincipalChange();
    void BtIniciaPesqClick();
    // Enter in the name box.
    void EdtPesqEnter();
    // Double click or Enter on the grid.
    void GridPesquisarEscolha();
    // PorGrade: the grid's choice brings the wizard back.
    void VoltarClick(bool PorGrade = false);
    // The code box left; only Enter loads the sheet.
    void PesqClienteExit(bool ComEnter);

    void PExecutaOpcao();
    void PCancelaOpcao();
    void PHabilitaBotoesNivel();
    void PHabilitaTodosBotoes(bool Habilita);
    void PHabilitaTelefones(bool Habilita);
    void PHabilitaPassos();
    void PTrataCampos();
    void PLimpaCampos();
    void EscondeBotoes();
    bool FPesqClienteExit2();
    void PImprimeFicha(const QString& CodCliente, bool Visualizar);

    // The wizard's step shown (1 to 6) and the move to one.
    int PassoAtual() const;
    void MostrarPasso(int Passo);

    // For the customer register.
    void PMostraFichaCliente(const QString& CgcCpf, const QString& CodCliente);
    void PIncluiFichaCliente(const TClienteFichaNova& Cliente);
    void SetChamadoCadastroCliente(bool Valor);
    bool CGCCPFCLIExit2();
    // The search view is shown.
    bool EmPesquisa() const { return emPesquisa_; }

private:
    void paginasIniciais();
    void excluir();
    void pedirCodigo();
    void travarCampos();
    void liberarCampos();

    IVisaoFichaCadastral& visao_;
    TEstadoFichaCadastral& estado_;
    IArmazenamentoFichaCadastral& armazenamento_;
    IChecagensFichaCadastral& checagens_;
    IServicosFichaCadastral& servicos_;
    bool emPesquisa_ = false;
};
