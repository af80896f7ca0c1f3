/*
 * Declares the object that stands between the supplier window, its topics and their widgets. An
 * event goes from the window to a topic through the public accessors; when that topic needs
 * something outside itself it calls its port, which is this object, and the call is passed on to
 * another topic, to the engine or to a control. The topics are owned here, while the widgets
 * belong to the window's Qt tree and are only watched. The window is kept by reference and has to
 * outlive this object.
 */
#pragma once

#include "registers/partners/campos_fornecedor.h"
#include "registers/partners/checagens_fornecedor.h"
#include "registers/partners/contas_filiais_fornecedor.h"
#include "registers/partners/contatos_linhas_fornecedor.h"
#include "registers/partners/distribuidor_b2b_bo.h"
#include "registers/partners/enderecos_fornecedor.h"
#include "registers/partners/historico_fornecedor.h"
#include "registers/partners/motor_cad_forne.h"
#include "registers/partners/pesquisa_fornecedores.h"
#include "registers/partners/screens/aba_contatos_fornecedor.h"
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "registers/partners/screens/aba_linhas_fornecedor.h"
#include "registers/partners/screens/lista_contas_filiais_fornecedor.h"
#include "registers/partners/screens/painel_pesquisa_fornecedores.h"
#include "registers/partners/topicos_cad_forne.h"
#include "registers/partners/vinculo_cliente_fornecedor.h"

#include <QPointer>
#include <QString>
#include <memory>

class TFCdForne;

// The supplier register's topics as its window holds them: every topic
// object, made on the window's business connection (the one the save's
// transaction runs on), its widgets embedded in the window, and the one
// answer to what the topics ask of the rest of the screen (the ports), which
// hands each request to the topic or the widget it belongs to.
class TLigacoesCdForne : private IPortaChecagensFornecedor,
                         private IPortaCamposFornecedor,
                         private IPortaEnderecosFornecedor,
                         private IPortaPesquisaFornecedores,
                         public ICaracteristicaTributariaFornecedor {
public:
    // Makes every topic and embeds the widgets at once, so the window's tabs and layouts have to
    // exist beforehand.
    explicit TLigacoesCdForne(TFCdForne& Tela);
    ~TLigacoesCdForne() override;
    // Topics keep this object as their port and widgets are linked to its topics; a copy would
    // leave them all tied to the first one.
    TLigacoesCdForne(const TLigacoesCdForne&) = delete;
    TLigacoesCdForne& operator=(const TLigacoesCdForne&) = delete;

    // The topics as the register's engine reaches them.
    TTopicosCadForne Topicos();

    // The creation's loads: lookup lists, hints, regimes, lines.
    void Preparar();

    // ICaracteristicaTributariaFornecedor
    int CodigoEscolhido() const override;
    void Mostrar(int CodTributario) override;

    // The constructor fills all the topic pointers, so these accessors need no null test. The
    // references are good only as long as this object lives.
    TChecagensFornecedor& Checagens() { return *checagens_; }
    TCamposFornecedor& Campos() { return *campos_; }
    TEnderecosFornecedor& Enderecos() { return *enderecos_; }
    TVinculoClienteFornecedor& Vinculo() { return *vinculo_; }
    TPesquisaFornecedores& Pesquisa() { return *pesquisa_; }
    TContasFiliaisFornecedor& Contas() { return *contas_; }
    TContatosLinhasFornecedor& ContatosLinhas() { return *contatosLinhas_; }
    THistoricoFornecedor& Historico() { return *historico_; }

    // Unlike the topics, a widget can go before this object does, and its accessor then returns
    // nullptr.
    TPainelPesquisaFornecedores* Painel() const { return painel_; }
    TListaContasFiliaisFornecedor* ListaContas() const { return lista_; }
    TAbaHistoricoFornecedor* AbaHistorico() const { return abaHistorico_; }
    TAbaContatosFornecedor* AbaContatos() const { return abaContatos_; }
    TAbaLinhasFornecedor* AbaLinhas() const { return abaLinhas_; }

    // Entering the street keeps the hint it replaces, for its exit.
    void GuardarDicaEndereco(const QString& Dica) { dicaEndereco_ = Dica; }

private:
    // --- IPortaChecagensFornecedor
    QString FVerificaCPFCNPJCliente(const QString& CgcCpf) override;
    bool FConsultaCliente(const QString& CodCliente, const QString& CgcCpf) override;
    // True only when a customer was chosen; on false neither output is touched.
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override;
    void PesquisarPorCgcCpf(const QString& Digitos) override;
    void PesquisarPorNomeFantasia(const QString& NomeFantasia) override;
    void PBuscaCep() override;
    void RestaurarDicaEndereco() override;
    void ContaDaFilialLogada(const QString& Conta, const QString& Descricao) override;
    bool FValidaContasFiliais() override;
    bool FValidaContatos() override;
    // Gives the focus to the named combo box and drops its list; other names do nothing.
    void AbrirLista(const QString& Controle) override;
    void FocarProximo() override;

    // --- IPortaCamposFornecedor
    void PMostraDados() override;
    bool FValidaTipoFornec() override;
    bool FValidaTipoPessoa() override;
    bool FValidaNumero() override;
    bool FValidaBairro() override;
    bool FValidaEmail() override;
    // Acts on the open popup when there is one, otherwise on the control itself.
    void SetaAbaixo(const QString& Controle) override;
    void CursorEspera(bool Ligado) override;
    void AbrirCadastroClientes() override;
    void AbrirImportacaoClientes() override;
    bool DefinirTipoFiltroFornecedor(const QString& CodTipo) override;
    void Fechar() override;

    // --- IPortaEnderecosFornecedor
    void FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep) override;
    bool FValidaCGCCPF() override;
    bool FValidaCidade() override;

    // --- IPortaPesquisaFornecedores
    void Voltacons() override;
    // Unlike the overload without arguments, this one first replaces the code in the field
    // "CodFornec".
    void PMostraDados(const QString& CodFornec) override;
    void PExecutaOpcao() override;
    void PCamposVisiveis() override;
    void PCamposNaoVisiveis() override;
    void PCamposLimpa() override;
    void PCamposNaoEnabled() override;
    void HabilitaOpcao() override;
    QString NivelAcesso() const override;
    // Changes the record on screen before deleting, since the deletion works on what is shown.
    void ExcluirDaGrade(const QString& CodFornec) override;
    void ConfigurarPesquisa(const QString& Tabela) override;

    // The window owns this object through a unique_ptr, so the reference cannot dangle while the
    // members below are in use.
    TFCdForne& tela_;
    // QPointers, because Qt's parents free these widgets: each becomes null by itself when that
    // happens, and the destructor relies on it.
    QPointer<TPainelPesquisaFornecedores> painel_;
    QPointer<TListaContasFiliaisFornecedor> lista_;
    QPointer<TAbaHistoricoFornecedor> abaHistorico_;
    QPointer<TAbaContatosFornecedor> abaContatos_;
    QPointer<TAbaLinhasFornecedor> abaLinhas_;
    // Declared before enderecos_, which is given it: members are made in this order and destroyed
    // in reverse, so the service outlives its user.
    TConsultaCNPJServicoFornecedor servicoCnpj_;
    // The topics are destroyed from guardaB2B_ back to vinculo_. A topic's destructor must
    // therefore not call a port, as the topic behind it may already be gone.
    std::unique_ptr<TVinculoClienteFornecedor> vinculo_;
    std::unique_ptr<TChecagensFornecedor> checagens_;
    std::unique_ptr<TCamposFornecedor> campos_;
    std::unique_ptr<TEnderecosFornecedor> enderecos_;
    std::unique_ptr<TPesquisaFornecedores> pesquisa_;
    std::unique_ptr<TContasFiliaisFornecedor> contas_;
    std::unique_ptr<TContatosLinhasFornecedor> contatosLinhas_;
    std::unique_ptr<THistoricoFornecedor> historico_;
    std::unique_ptr<TGuardaB2BFornecedor> guardaB2B_;
    // Holds the text of status panel 1 from the entry to the street until it is put back; empty
    // before the first entry.
    QString dicaEndereco_;
};
