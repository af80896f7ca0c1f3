#pragma once

#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "registers/partners/consultas_pesquisa_fornecedores.h"
#include "registers/partners/topicos_cad_forne.h"

#include <QList>
#include <QString>
#include <memory>

class IVisaoCadForne;
class TClientDataSet;
class TCustomConnection;
class TPaginadorPesquisa;
struct TEstadoCadForne;

// The search panel of the supplier register as its search sees it: the
// label "Nome Fornec", the strip (search type, "Contendo", the search text,
// the find button) and the grid of the result.
class IVisaoPesquisaFornecedores {
public:
    virtual ~IVisaoPesquisaFornecedores() = default;
    // The label, the strip and the grid shown or hidden together.
    virtual void MostrarPesquisa(bool Sim) = 0;
    virtual bool PesquisaVisivel() const = 0;
    // The search type's index (TTipoPesquisaFornecedor).
    virtual int TipoPesquisa() const = 0;
    virtual void DefinirTipoPesquisa(int Indice) = 0;
    virtual bool Contendo() const = 0;
    virtual QString TextoPesquisa() const = 0;
    virtual void DefinirTextoPesquisa(const QString& Texto) = 0;
    virtual void FocarPesquisa() = 0;
    virtual void FocarGrade() = 0;
    // The grid shows Dados (nullptr: nothing) through those columns, its
    // decimal columns with the configured decimals.
    virtual void MostrarResultado(const QList<TColunaPesquisa>& Colunas, TClientDataSet* Dados, int Decimais) = 0;
};

// What the search asks of the register's engine.
class IPortaPesquisaFornecedores {
public:
    virtual ~IPortaPesquisaFornecedores() = default;
    // Shows the supplier chosen in the grid (CodigoEscolhido).
    virtual void Voltacons() = 0;
    // Reads and shows the supplier of that code.
    virtual void PMostraDados(const QString& CodFornec) = 0;
    // The mode's next step with the supplier shown (editing in "A", the
    // deletion in "E").
    virtual void PExecutaOpcao() = 0;
    virtual void PCamposVisiveis() = 0;
    virtual void PCamposNaoVisiveis() = 0;
    virtual void PCamposLimpa() = 0;
    virtual void PCamposNaoEnabled() = 0;
    virtual void HabilitaOpcao() = 0;
    // The user's access level on the register ("1", "2", "3").
    virtual QString NivelAcesso() const = 0;
    // Shows the supplier and runs its deletion from the grid.
    virtual void ExcluirDaGrade(const QString& CodFornec) = 0;
    // Opens the search configuration dialog on the table's columns.
    virtual void ConfigurarPesquisa(const QString& Tabela) = 0;
};

// The supplier filter of the lists, selection and labels ("Seleção para
// Listagem"), registered by the lists subsystem: shown modally with its tag
// (0 list, 1 selection, 2 labels); Liberar drops the dialog, so that the
// next register gets a new one.
class IFiltroFornecedores {
public:
    virtual ~IFiltroFornecedores() = default;
    virtual void Mostrar(int Tag) = 0;
    virtual void Liberar() = 0;
};

// The supplier register's search panel, its search keys (F5) and its list
// buttons, without the window. The panel's result is read a page at a
// time; the grid's current row is the data set's cursor. Messages go
// through TMessageUtil. Works on the caller's connection (not owned).
class TPesquisaFornecedores : public IPesquisaFornecedores {
public:
    // Rows read per page of the grid.
    static constexpr int kTamanhoPagina = 100;

    TPesquisaFornecedores(TCustomConnection* Conexao, IVisaoCadForne& Visao, TEstadoCadForne& Estado,
                          IVisaoPesquisaFornecedores& Painel, IPortaPesquisaFornecedores& Porta);
    ~TPesquisaFornecedores() override;
    TPesquisaFornecedores(const TPesquisaFornecedores&) = delete;
    TPesquisaFornecedores& operator=(const TPesquisaFornecedores&) = delete;

    // IPesquisaFornecedores
    void ProximaChavePesquisa() override;
    bool GradeVisivel() const override;
    void Voltar() override { BtVoltarClick(); }
    QString CodigoEscolhido() const override;

    // The grid's rows.
    TClientDataSet& QFornec() { return *fornec_; }
    const QList<TColunaPesquisa>& ColunasGrid() const { return colunas_; }

    // "&Pesquisa" (F8): the panel opened, mode "P".
    void BtPesqClick();
    // The search of the strip; true when it found rows (OK and Cancel then
    // enabled).
    bool BtLocalizarClick();
    // The grid's next page; false when there was nothing more.
    bool CarregarMais();
    // A double click, Enter in the grid or OK in "P": the current row shown
    // (nothing with an empty result).
    void GridFornecedorDblClick();
    // Keys in the grid: Enter chooses, Delete deletes the row at access
    // level "3". True when the key was the grid's.
    bool GridFornecedorKeyDown(int Tecla);
    // "Configurar Pesquisa" (the users MESTRE and ADMIN only).
    void PesquisaClick();
    // "&Voltar" (Esc with the grid shown): back to idle.
    void BtVoltarClick();
    // The grid and the strip hidden, as the screen's display set-up leaves
    // them.
    void OcultarPesquisa();

    // The start of a mode: the search keys back on the code, and in "C" the
    // hint of F5.
    void IniciarChaves();
    // Entering the CNPJ/CPF field in "C" with the search by CNPJ/CPF on.
    void CGCCPFEnter();
    // The search by CNPJ/CPF (the field's checks passed, Digitos not
    // blank): the supplier found shown, else "Fornecedor não cadastrado.".
    // Always false, so that an OK stops there.
    bool PesquisaPorCgcCpf(const QString& Digitos);
    // Leaving the trade name with Enter (its character check passed): with
    // the search by trade name on, the supplier of exactly that trade name
    // shown, else "Fornecedor não cadastrado com este nome fantasia.".
    void PesquisaPorNomeFantasia(const QString& NomeFantasia);

    // "Lista&gem" (F6), "Se&leção" (F7) and "E&tiquetas": the supplier
    // filter with tag 0, 1 or 2.
    void BtListaClick() { abrirFiltro(0); }
    void BtProcuraClick() { abrirFiltro(1); }
    void BtEtiquetaClick() { abrirFiltro(2); }
    // The register closes: the filter dialog is dropped.
    void FormClose();

private:
    void abrirFiltro(int Tag);
    void lerConfiguracao();
    void mostrarBotoesModo(bool Sim);
    void achou(const QString& CodFornec, const QString& Campo);

    TCustomConnection* conexao_;
    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    IVisaoPesquisaFornecedores& painel_;
    IPortaPesquisaFornecedores& porta_;
    TConsultasPesquisaFornecedores consultas_;
    std::unique_ptr<TClientDataSet> fornec_;
    std::unique_ptr<TPaginadorPesquisa> paginador_;
    QList<TColunaPesquisa> colunas_;
    int decimais_ = 0;
    bool configurado_ = false;
};
