#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class TColProdGrade;
class TColProdunid;
class TColTributIcmsEmpresa;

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
};
