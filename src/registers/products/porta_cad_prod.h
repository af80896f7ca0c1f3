#pragma once

#include "model/produto/precos/preco_custo_venda_calculado.h"
#include "model/produto/precos/valores_markup.h"
#include "registers/products/consultas_produtos_identificacao.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

class TColCSOSNPorProduto;
class TColCodigobeneficio;
class TColProdGrade;
class TColProdunid;
class TColTributIcmsEmpresa;
class TJSONRetornoPesquisa;
class TProduto;
class TSQLConnection;
struct TInconsistenciaCadProd;
struct TNatReceita;

// What the product register asks of its window beyond the named controls:
// the window's own geometry and life, the keyboard walk, the open lists,
// the cursor and the beep, clearing every field by its kind, and the
// dialogs and registers it opens. The form implements it over its widgets
// and the real dialogs; engine tests record it.
class IPortaCadProd {
public:
    virtual ~IPortaCadProd() = default;

    // ---- the window

    // Places the window in the middle of the main window's client area, the
    // toolbar and the main panel taken into account (at creation).
    virtual void PosicionarJanela() = 0;
    // The window's width and height in pixels (kept in the ini at close).
    virtual int LarguraJanela() = 0;
    virtual int AlturaJanela() = 0;
    // Closes the window; its close runs the engine's FormClose, which may
    // refuse it.
    virtual void FecharJanela() = 0;
    // While the window exists, the mouse wheel anywhere in the program acts
    // as the Up and Down arrow keys; false gives the wheel back.
    virtual void InstalarRodaComoSetas(bool Sim) = 0;
    // The window is the active child window of the main window.
    virtual bool JanelaAtiva() = 0;
    // Lets the window handle the events waiting for it.
    virtual void ProcessarEventos() = 0;
    // The hourglass cursor on / the default cursor back.
    virtual void CursorEspera(bool Sim) = 0;
    // A short beep.
    virtual void Bipe() = 0;
    // How long the application keeps a hint up, in milliseconds (0: the
    // application's default).
    virtual void DefinirPausaDica(int Milissegundos) = 0;

    // The ST segment panel moved into the segment panel, aligned to its top
    // (substitution kept per state).
    virtual void MoverSegmentoST() = 0;

    // ---- fields by their kind

    // Clears every field of the form: edits, masked edits and memos
    // emptied, check boxes unchecked except chkEscalaRelevante and
    // chkSemGtin, lookup combos without key, number edits 0, combo boxes
    // without choice.
    virtual void LimparCampos() = 0;

    // ---- the keyboard walk

    // The focus to the next / previous control in the tab order.
    virtual void FocarProximo() = 0;
    virtual void FocarAnterior() = 0;
    // The focused control is a grid / a check-list box.
    virtual bool FocoEmGrade() = 0;
    virtual bool FocoEmListaMarcavel() = 0;
    // The drop-down list of the form that is open now (its control name,
    // e.g. "MostraLocalizacao"), or empty when none is.
    virtual QString ListaAberta() = 0;
    // Closes that drop-down list without choosing.
    virtual void FecharLista(const QString& Controle) = 0;
    // The per-state substitution grid (dbgSTPorUF) has the focus / moves to
    // its next column, or from its last column to column 1 of the next row
    // (when there is one).
    virtual bool FocoEmGradeSTPorUF() = 0;
    virtual void AvancarGradeSTPorUF() = 0;

    // ---- dialogs and registers

    // "Buscar Dados do Produto Indicado" (TFBuscaProduto) modally: the code
    // chosen, empty when none.
    virtual QString BuscarDadosProduto() = 0;
    // "Pesquisa de Produtos" (TFPesqProduto), created once, its three option
    // flags set, modally: the code chosen (as the dialog gives it).
    virtual QString PesquisarProduto() = 0;
    // "Configuração de Pesquisa" (TFConfPesq), created once, modally; then
    // the form's search result set is closed and its columns rebuilt.
    virtual void ConfigurarPesquisa() = 0;
    // "Seleção de Produtos" (TFProProdu), created once, non-modal, with its
    // tag: 1 selection, 0 listing. A code picked there goes to the engine's
    // CodigoPendente and shows the next time the window is shown.
    virtual void AbrirSelecaoProdutos(int Tag) = 0;
    // Closes the selection screen when it is open (the window's close).
    virtual void FecharSelecaoProdutos() = 0;
    // "Configurações de Produto" (TFConfProd), created once, modally.
    virtual void AbrirConfiguracaoProduto() = 0;
    // "Mensagens Tributárias" (TFCdMenTb), created once, non-modal.
    virtual void AbrirMensagensTributarias() = 0;
    // Another register of the program by its form name (groups, subgroups,
    // families, manufacturers, stock places, suppliers), as its menu item
    // opens it; the register's own window brought to the front.
    virtual void AbrirCadastroForm(const QString& NomeForm) = 0;
    virtual void MostrarJanela() = 0;

    // The cost calculator (TFCalcCust) modally on the product on screen.
    virtual void AbrirCalculoCusto() = 0;
    // "Calcula Preço de Venda por Markup" (TfrmCalcPcoMarkup) modally over
    // the markup record, the price decimals and the product; with the prices
    // updated there, the record takes its markups and prices (true); left
    // without, false and the record unchanged.
    virtual bool MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                                      const QString& CodGrupo, const QString& CodProd) = 0;
    // "Calcula Preço de Custo/Venda" (TfrmCalculaCustoVenda) modally for the
    // product; the calculation it holds when closed, none when the user
    // calculated nothing.
    virtual std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString& CodProd,
                                                                               const QString& Descricao) = 0;
    // The grades of the product modally: the common or special kind's
    // dialog (TFProdGrade), or the composed kind's (TFDefAut); whether the
    // grade list changed.
    virtual bool AbrirGradesProduto(bool Composta) = 0;
    // The supplier codes of the product ("Cadastro de Relação de
    // Fornecedores", TFCdPrFor), a child window, created once.
    virtual void AbrirFornecedoresProduto() = 0;

    // ---- complements, sale units and stock windows

    // Drops a lookup's list down.
    virtual void AbrirListaBusca(const QString& Controle) = 0;
    // The logged user's level ("0" ... "3") on the window of that form name.
    virtual QString NivelAcessoTela(const QString& NomeForm) = 0;

    // The photo window (TFProdFot, one instance for the program run): picks
    // a picture starting from Foto (empty: none yet) and answers the picture
    // to keep.
    virtual QByteArray EscolherFotoProduto(const QByteArray& Foto) = 0;
    // The label window (TFEtqPro, "Emissão de Etiquetas de Produtos"), shown.
    virtual void AbrirEtiquetasProduto() = 0;
    // The training video of the screen, by its stored screen name.
    virtual void AbrirVideoTreinamento(const QString& NomeTela) = 0;

    // The other sale units dialog ("Relação Produto x Unidade"), modal; it
    // edits Unidades in place.
    virtual void AbrirRelacaoProdutoUnidade(TColProdunid& Unidades, const QString& CodProd, const QString& Unidade,
                                            bool PrecoPorFilial, const QString& Descricao) = 0;
    // The product search in its mode for choosing a product to write off;
    // true with a product chosen, its code and description given back.
    virtual bool PesquisarProdutoBaixar(QString& CodProd, QString& Descricao) = 0;
    // The grade-to-grade dialog ("Cadastro Relação Grade X Grade Baixar"),
    // modal, over the relation it edits in place.
    virtual void AbrirGradeBaixar(TColProdGrade& Relacao, int TipoGrade, const QStringList& Grades,
                                  const QString& CodProdBaixa, const QString& CodProd) = 0;
    // The stock windows of the product, each modal, freed after use:
    // "Estoque Mínimo/Máximo por Filial"; "Estoque por Local" (TFEstporLocal)
    // and "Reservas do Produto" (TFormListaReservasProduto), both of the
    // stock queries; "Localizações do produto".
    virtual void AbrirEstoquePorFilial(const QString& CodProd) = 0;
    virtual void AbrirEstoquePorLocal(const QString& CodProd, const QString& CodEmpresa) = 0;
    virtual void AbrirReservasProduto(const QString& CodEmpresa, const QString& CodProd) = 0;
    virtual void AbrirLocalizacoesProduto(const QString& CodEmpresa, const QString& CodProd) = 0;

    // The market-segment register (TCdSegm), created once and kept.
    virtual void AbrirSegmentosMercado() = 0;
    // The "ICMS por Empresa" dialog over a copy of the product's list;
    // answers the list it leaves (the one given when cancelled).
    virtual std::unique_ptr<TColTributIcmsEmpresa> EditarIcmsPorEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista,
                                                                        const QString& CodProd) = 0;
    // The "Alíquota de FCP" dialog for one product, created once and kept.
    virtual void AbrirAliquotaFCP(const QString& CodProd) = 0;

    // ---- the NFS-e activity window and the service taxation

    // The NFS-e activity window ("Cadastro de serviço X código de
    // atividade", TFServicoAtividade), created with the window and kept
    // while it lives. Emptied and loaded for the product without being
    // shown; Copiando puts the product's links under the code of the
    // product being included.
    virtual void CarregarServicoAtividade(const QString& CodProd, bool Copiando) = 0;
    // A copy: the window takes the mode and, with a description, holds the
    // product being included under it (the copied links kept).
    virtual void PrepararCopiaServicoAtividade(const QString& Modo, const QString& Descricao) = 0;
    // The window's mode letter ("C" and "P" make it read-only; "E" makes its
    // save delete the links and write none).
    virtual void DefinirModoServicoAtividade(const QString& Modo) = 0;
    // The window with the mode, loaded on the product's code, kind and
    // description (a product being included: no code), modally when a code
    // or a description is given.
    virtual void MostrarServicoAtividade(const QString& Modo, const QString& CodProd, const QString& TipoProd,
                                         const QString& Descricao) = 0;
    // Whether one of the window's services has a link to a municipality.
    virtual bool PossuiAtividadeServico() = 0;
    // The window's links written under CodProd on Conexao, inside its
    // running transaction (neither started nor committed); a failure raises.
    virtual void GravarServicoAtividade(const QString& CodProd, TSQLConnection* Conexao) = 0;
    // "Tributação do Serviço" (TFrmTributServico) modally: the code chosen,
    // empty when none.
    virtual QString ExibirTributacaoServico() = 0;
    // ---- the brand and main-supplier frames, the group and manufacturer searches

    // The brand frame loads its list of brands (again: a brand created
    // meanwhile is found).
    virtual void CarregarMarcas() = 0;
    // The brand frame's own check of its code: true for none or a listed
    // brand; otherwise it has warned "Marca de produto não cadastrada." and
    // cleared the code.
    virtual bool ValidarMarca() = 0;
    // The main-supplier frame's own check of its code (its search for a
    // blank code left outside the confirmation, its refusals with their
    // messages, the code cleared).
    virtual bool ValidarFornecedorPrincipal() = 0;
    // "Localiza Grupo" (TFFiltroGr) / "Localiza Fabricante" (TFFiltroFabr),
    // modally: the code and description chosen, none when the user gives up.
    virtual std::optional<TCodigoDescricaoCadProd> LocalizarGrupo() = 0;
    virtual std::optional<TCodigoDescricaoCadProd> LocalizarFabricante() = 0;
    // ---- the tax pages' dialogs

    // "CSOSN por Produto" (TFrmCSOSNPorProduto) modally on a copy of Lista
    // (the product's stored rows when Lista is null) and the code, editable
    // or read-only; VinculadoPerfil: the product has tax profiles linked on
    // the form. On OK the list it leaves (null when the profile gives the
    // CSOSN and no row was shown); nothing when cancelled.
    virtual std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(
        const TColCSOSNPorProduto* Lista, const QString& CodProd, bool Editavel, bool VinculadoPerfil) = 0;
    // "Pesquisa de Natureza da Receita " (TFPesqNatReceita), made for the
    // call and shown modally: the nature chosen, nothing when none.
    virtual std::optional<TNatReceita> PesquisarNatReceita() = 0;
    // "Cadastro de Código de Benefício" (TfrmCodigoBeneficio) modally on the
    // product alone, the form's benefit-code list, which it fills on
    // "&Gravar", and the mode letter ("C" and "P" only show the codes).
    virtual void MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio& Lista,
                                         const QString& Opcao) = 0;
    // "Pesquisa de Perfil de Imposto" (TfrmPerfilImpostoPesq), made for the
    // call and shown modally: the id and description chosen, nothing when
    // none.
    virtual std::optional<std::pair<int, QString>> PesquisarPerfilImposto() = 0;
    // The profile screen (TfrmPerfilImposto), the program's one instance,
    // created when missing: on that profile for consultation, or as it
    // stands for 0.
    virtual void MostrarPerfilImposto(int Id) = 0;
    // "Pesquisa de produtos" (TfrmExibeTributacoes) modally on the partner's
    // products: the index of the one picked, nothing when abandoned.
    virtual std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa& Produtos) = 0;

    // ---- the confirmation's question over its inconsistencies

    // The shared list window (TfrmListaGenerica) over Linhas as a question:
    // Pergunta above the rows, "&Sim" and "&Não", modally; true for "&Sim".
    // The list is emptied and freed afterwards, also after an error.
    virtual bool PerguntarInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas) = 0;
};
