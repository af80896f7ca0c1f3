#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class TColTributIcmsEmpresa;
class TDialogosCadProd;
class TMotorCadProd;
class TFCdPrFor;
class TFProProdu;
class TFServicoAtividade;
class QStatusBar;
class QTabWidget;

// "Cadastro de Produtos": the product register's window. Six pages (three
// of them with pages of their own), the command panel at the bottom and the
// status bar of two panels (150 and 50 pixels); client area 655×610, a
// child window with a fixed border. The window holds the widgets, named as
// the engine knows them (controlesCadProd::Nomes), and is the engine's
// view. A radio group set in code runs its handler exactly as the user's
// choice does; a combo box runs its handler on the user's choice only; a
// name the form lacks raises; a page disabled keeps its tab and can still
// be read, with every field on it closed.
class TFCdProd : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadProd>, public IPortaCadProd {
    Q_OBJECT
public:
    explicit TFCdProd(QWidget* Pai = nullptr);
    ~TFCdProd() override;

    // The menu item "&Produtos" (CadPrd): its factory, the one instance the
    // menu, its tool button and the entry form's "+" open.
    static void Registrar();
    // The open window, or nullptr.
    static TFCdProd* Instancia() { return instancia_; }

    const TControlesNomeados& Controles() const { return controles_; }
    TMotorCadProd& Motor() { return *motor_; }

    // The handler a radio group (or a lone radio button) runs when its
    // choice changes, by the user or in code, or a combo box when the user
    // chooses; a button's click; one per control, a new one replaces the
    // old.
    void LigarEscolha(const QString& Controle, std::function<void()> Tratador);

    // The columns of a grid, by their names, in order.
    QStringList ColunasGrade(const QString& Controle) const;

    // --- IVisaoCadProd
    // A lone radio button reads "S"/"N"; a check list (the grade kinds)
    // reads and takes one "S"/"N" per item, its Indice is the selected item.
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Valor) override;
    QStringList Itens(const QString& Controle) const override;
    bool Habilitado(const QString& Controle) const override;
    void Habilitar(const QString& Controle, bool Sim) override;
    void Focar(const QString& Controle) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    bool ItemHabilitado(const QString& Controle, int Indice) const override;
    void HabilitarItem(const QString& Controle, int Indice, bool Sim) override;
    void MostrarAba(const QString& Pagina) override;
    QString AbaAtual(const QString& Controle = QStringLiteral("PageProdutos")) const override;
    void DefinirNegrito(const QString& Controle, bool Sim) override;
    // A grid read-only keeps its rows readable; an edit keeps its text
    // selectable.
    void DefinirSomenteLeitura(const QString& Controle, bool Sim) override;
    void DefinirDecimais(const QString& Controle, int Decimais) override;
    void Posicionar(const QString& Controle, int Esquerda) override;
    void DefinirLargura(const QString& Controle, int Largura) override;
    QString Status(int Painel) const override;
    void DefinirStatus(int Painel, const QString& Texto) override;
    void DefinirTitulo(const QString& Titulo) override;
    QList<TLinhaGradeCadProd> Linhas(const QString& Controle) const override;
    void DefinirLinhas(const QString& Controle, const QList<TLinhaGradeCadProd>& Linhas) override;
    int LinhaAtual(const QString& Controle) const override;
    void DefinirLinhaAtual(const QString& Controle, int Linha) override;

    // --- IPortaCadProd
    void MoverSegmentoST() override;
    // The base child window places itself in the main window as it is
    // first shown.
    void PosicionarJanela() override {}
    int LarguraJanela() override { return width(); }
    int AlturaJanela() override { return height(); }
    void FecharJanela() override { Fechar(); }
    void InstalarRodaComoSetas(bool Sim) override;
    bool JanelaAtiva() override;
    void ProcessarEventos() override;
    void CursorEspera(bool Sim) override;
    void Bipe() override;
    void DefinirPausaDica(int Milissegundos) override;
    void LimparCampos() override;
    void FocarProximo() override { focusNextPrevChild(true); }
    void FocarAnterior() override { focusNextPrevChild(false); }
    bool FocoEmGrade() override;
    bool FocoEmListaMarcavel() override;
    bool FocoEmGradeSTPorUF() override;
    void AvancarGradeSTPorUF() override;
    QString ListaAberta() override;
    void FecharLista(const QString& Controle) override;
    QString BuscarDadosProduto() override;
    QString PesquisarProduto() override;
    void ConfigurarPesquisa() override;
    void AbrirSelecaoProdutos(int Tag) override;
    void FecharSelecaoProdutos() override;
    void AbrirConfiguracaoProduto() override;
    void AbrirMensagensTributarias() override;
    void AbrirCadastroForm(const QString& NomeForm) override;
    void MostrarJanela() override;
    QByteArray EscolherFotoProduto(const QByteArray& Foto) override;
    void AbrirListaBusca(const QString& Controle) override;
    QString NivelAcessoTela(const QString& NomeForm) override;
    void AbrirEtiquetasProduto() override;
    void AbrirVideoTreinamento(const QString& NomeTela) override;
    void AbrirRelacaoProdutoUnidade(TColProdunid& Unidades, const QString& CodProd, const QString& Unidade,
                                    bool PrecoPorFilial, const QString& Descricao) override;
    bool PesquisarProdutoBaixar(QString& CodProd, QString& Descricao) override;
    void AbrirGradeBaixar(TColProdGrade& Relacao, int TipoGrade, const QStringList& Grades,
                          const QString& CodProdBaixa, const QString& CodProd) override;
    void AbrirEstoquePorLocal(const QString& CodProd, const QString& CodEmpresa) override;
    void AbrirReservasProduto(const QString& CodEmpresa, const QString& CodProd) override;
    void AbrirLocalizacoesProduto(const QString& CodEmpresa, const QString& CodProd) override;

    // The windows of the stock and price queries and product labels that the
    // register opens: registered by that part of the program; none: the user
    // is told the routine is not available.
    struct AbridorEtiquetasProduto : FuncaoRegistrada<void()> {};
    struct AbridorEstoquePorLocal : FuncaoRegistrada<void(const QString& CodProd, const QString& CodEmpresa)> {};
    struct AbridorReservasProduto : FuncaoRegistrada<void(const QString& CodEmpresa, const QString& CodProd)> {};
    void AbrirCalculoCusto() override;
    bool MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                              const QString& CodGrupo, const QString& CodProd) override;
    std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString& CodProd,
                                                                      const QString& Descricao) override;
    void AbrirEstoquePorFilial(const QString& CodProd) override;
    bool AbrirGradesProduto(bool Composta) override;
    void AbrirFornecedoresProduto() override;
    void AbrirSegmentosMercado() override;
    std::unique_ptr<TColTributIcmsEmpresa> EditarIcmsPorEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista,
                                                                const QString& CodProd) override;
    void AbrirAliquotaFCP(const QString& CodProd) override;
    void CarregarServicoAtividade(const QString& CodProd, bool Copiando) override;
    void PrepararCopiaServicoAtividade(const QString& Modo, const QString& Descricao) override;
    void DefinirModoServicoAtividade(const QString& Modo) override;
    void MostrarServicoAtividade(const QString& Modo, const QString& CodProd, const QString& TipoProd,
                                 const QString& Descricao) override;
    bool PossuiAtividadeServico() override;
    void GravarServicoAtividade(const QString& CodProd, TSQLConnection* Conexao) override;
    QString ExibirTributacaoServico() override;
    // The NFS-e activity window the register holds while it lives.
    TFServicoAtividade& ServicoAtividade() { return *servicoAtividade_; }
    // The brand frame (frmMarcas) and the main-supplier frame
    // (FramePrincipalFornec) answer by their own checks and messages; the
    // supplier frame reads FORNECE on the register's connection, its search
    // kept off while OK has the focus.
    void CarregarMarcas() override;
    bool ValidarMarca() override;
    bool ValidarFornecedorPrincipal() override;
    std::optional<TCodigoDescricaoCadProd> LocalizarGrupo() override;
    std::optional<TCodigoDescricaoCadProd> LocalizarFabricante() override;
    std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(const TColCSOSNPorProduto* Lista,
                                                                               const QString& CodProd, bool Editavel,
                                                                               bool VinculadoPerfil) override;
    std::optional<TNatReceita> PesquisarNatReceita() override;
    void MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio& Lista, const QString& Opcao) override;
    std::optional<std::pair<int, QString>> PesquisarPerfilImposto() override;
    void MostrarPerfilImposto(int Id) override;
    std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa& Produtos) override;
    bool PerguntarInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas) override;

    // The register as the product dialogs see it.
    TDialogosCadProd& Dialogos() { return *dialogos_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarDadosIniciais();
    QWidget* montarDadosTributarios();
    void montarPaginaTributaria(const QString& Nome, QWidget* Pagina);
    QWidget* montarPrecos();
    void montarPaginaPrecos(const QString& Nome, QWidget* Pagina);
    QWidget* montarCamposPessoais();
    QWidget* montarAplicacoes();
    QWidget* montarComplementos();
    QWidget* montarPainelBotoes();
    void ligarEscolhas();
    // Each button, choice and page change of the window: a call into the
    // engine.
    void ligarMotor();
    // The fields' own events: leaving and entering a field, typing into
    // it, clicking it, its keys before the widget takes them, the grids'
    // cells and the pages shown; each runs its topic's handler.
    void ligarEventos();
    void ligarTeclas();
    void ligarGrades();
    void ligarPaginas();
    void focoMudou(QWidget* Antes, QWidget* Agora);
    // Runs Acao as protegido does, unless the window is going away.
    void evento(const std::function<void()>& Acao);
    // Runs a step of the engine; a failure is shown as a warning.
    void protegido(const std::function<void()>& Acao);
    void escolhaMudou(const QString& Controle);
    // The brand frame's include button: the frame's own include runs, then
    // the code typed is written back so that the frame looks it up again
    // (a brand created meanwhile is found).
    void btnIncluiMarcaClick();

    static TFCdProd* instancia_;

    TControlesNomeados controles_;
    QTabWidget* paginas_ = nullptr;
    QStatusBar* barraStatus_ = nullptr;
    QLabel* paineisStatus_[2] = {nullptr, nullptr};
    QHash<QString, std::function<void()>> escolhas_;
    // The handlers run on leaving and on entering a field, by its name.
    QHash<QString, std::function<void()>> saidas_;
    QHash<QString, std::function<void()>> entradas_;
    bool trocandoFoco_ = false;
    bool encerrando_ = false;
    // Turns the mouse wheel into the arrow keys while installed.
    QObject* rodaComoSetas_ = nullptr;
    bool esperando_ = false;
    std::unique_ptr<TDialogosCadProd> dialogos_;
    std::unique_ptr<TMotorCadProd> motor_;
    // The child windows the register opens once.
    QPointer<TFProProdu> selecao_;
    QPointer<TFCdPrFor> fornecedores_;
    // "Cadastro de serviço X código de atividade": a window of its own,
    // released with the register.
    std::unique_ptr<TFServicoAtividade> servicoAtividade_;
    // The tax-profile screen when this window created it: it goes with the
    // window.
    QPointer<TFrmChildBasico> perfilImposto_;
    // Shows a child window of the register in the main window.
    void mostrarFilha(QWidget* Janela);
};
