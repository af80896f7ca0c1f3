#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TMotorDigEmNf;
class TCdoperc;

// The frame of the entry form: header modes, the header buttons an access level allows, the checks made before leaving a document, and the keys.
//
// What the other rooms of the form do for the frame (clearing and showing
// the header, the header deletion, the passage to the items, the item modes)
// is reached through Vizinhos: each is a function the engine hands in; one
// not handed in is skipped. A test hands in what it needs to watch.
class TQuadroDigEmNf {
public:
    explicit TQuadroDigEmNf(TMotorDigEmNf& Motor);
    ~TQuadroDigEmNf();

    struct TVizinhos {
        std::function<void()> PCamposLimpaCab;
        std::function<void()> PMostraDadosCab;
        std::function<void(bool HabilitaPrazo)> PHabilitaCamposCab;
        std::function<void(bool Silencioso)> PExcluiCab;
        std::function<bool()> FMudaDeOpcao;
        std::function<void()> PExecutaOpcaoItem;
        std::function<void()> VoltaConsItem;
        std::function<void()> PCancelaItem;
        std::function<void()> PImprimePedido;
        std::function<void()> PMostraDescricaoLivre;
        std::function<bool()> FImportadoDeCupomSat;
        // The item fields disabled, cleared.
        std::function<void()> PCamposNaoEnabledItem;
        std::function<void()> PCamposLimpaItem;
        // Reads the items of the shown order again; true when there are some.
        std::function<bool()> FMontaSqlPedidoI;
        // Whether the shown order may be taken (not in use elsewhere), with the warning.
        std::function<bool()> FVerificaPedidoEmUso;
        // The order code after (before) CodPedidoAtual among those the user
        // may see; empty when none.
        std::function<QString(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedidoAtual)>
            FProximoPedido;
        std::function<QString(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedidoAtual)>
            FPedidoAnterior;
        // The deletion of the current item, of the whole kit of the current
        // row (with its log when asked); true when done.
        std::function<bool()> FExcluiItem;
        std::function<bool(bool ComLog)> FExcluiKit;
        // The item search, run again after a deletion from the grid.
        std::function<void()> BtPesqItemClick;
    };
    const TVizinhos& Vizinhos() const { return vizinhos_; }
    void DefinirVizinhos(TVizinhos Valor) { vizinhos_ = std::move(Valor); }

    // --- header modes and buttons ------------------------------------------
    void PCamposNaoEnabledCab();
    void PCamposEnabledCab();
    void HabilitaOpcaoCab();
    void PExecutaOpcaoCab(bool Silencioso = false);
    void VoltaConsCab();
    void PTestaPermissao();

    void BtIncCabClick();
    void BtAltCabClick();
    void BtExcCabClick();
    void BtConsCabClick();
    void BtPesqCabClick();
    void BtImpClick();
    void BtCancelCabClick();
    void BtSairClick();
    // Enter on the header grid: the chosen order in consultation.
    void GridPedidoCEnter();
    void GridPedidoCDblClick();
    void GridPedidoIDblClick();
    // Enter (13) shows the item under the cursor, Delete (46) deletes it.
    void GridPedidoIKeyDown(int Tecla);
    void PExcluiItemGrade();
    void BtLeftCabClick();
    void BtRightCabClick();
    void CodPedidoChange();

    // True (after the warning) when the order has an invoice: the action
    // named by Verbo ("alterar", "excluir", "adicionar") is refused.
    bool FNotaVinculadaPedido(const QString& Verbo);

    // --- leave checks: true when the shown document may be left ---------------
    bool FValidaSaidaPedidoImportado();
    bool FValidaSaidaComplementoDifal();
    bool PodeSairDoDocumento();

    // --- item commands (the item section) -----------------------------------
    void HabilitaOpcaoItem(bool Foco);
    void PItemAnterior();
    void PProximoItem();
    void BtIncItemClick();
    void BtAltItemClick();
    void BtExcItemClick();
    void BtCancelItemClick();
    void BtUpClick();
    void BtDownClick();
    static bool FExisteGrupo(const QString& Lista, const QString& Grupo);

    // --- keys ------------------------------------------------------------------
    // The key table: a function key (112 F1 .. 123 F12) clicks the enabled
    // button it stands for; true when the key was used.
    bool TeclaFuncao(int Tecla);
    // Page Up / Page Down (33 / 34) outside grids and dropped lists.
    bool TeclaPagina(int Tecla);
    // Up on the quantity of a loose code ("S" or "P" ...) while an item is
    // typed opens the free description; true when the key was used.
    bool TeclaAcima();
    enum class TResultadoEsc { Nada, FecharJanela };
    // Esc, once the screen closed whatever list was dropped.
    TResultadoEsc TeclaEsc();

    // The header grid's row (the order chosen in the search), -1 when none.
    int LinhaPedido() const { return linhaPedido_; }
    void DefinirLinhaPedido(int Linha) { linhaPedido_ = Linha; }
    // The order was taken from the header grid.
    bool PedidoEscolhidoNaGrade() const { return pedidoEscolhidoNaGrade_; }

    // --- State of the form ---------------------------------------------
    // Header mode: "", I, A, E, C, L
    const QString& OpcaoCab() const { return opcaoCab_; }
    void DefinirOpcaoCab(QString Valor) { opcaoCab_ = std::move(Valor); }
    // Last mode chosen by a mode button
    const QString& OpcaoAnterior() const { return opcaoAnterior_; }
    void DefinirOpcaoAnterior(QString Valor) { opcaoAnterior_ = std::move(Valor); }
    // Item mode: "", I, A, E, C
    const QString& OpcaoItem() const { return opcaoItem_; }
    void DefinirOpcaoItem(QString Valor) { opcaoItem_ = std::move(Valor); }
    // The item section is active
    bool EmItens() const { return emItens_; }
    void DefinirEmItens(bool Valor) { emItens_ = Valor; }
    // A saved header is shown
    bool PedidoSelecionado() const { return pedidoSelecionado_; }
    void DefinirPedidoSelecionado(bool Valor) { pedidoSelecionado_ = Valor; }
    // A saved item is shown
    bool ItemSelecionado() const { return itemSelecionado_; }
    void DefinirItemSelecionado(bool Valor) { itemSelecionado_ = Valor; }
    // --- state: frame ---
    // The user's level on the form: "1" consult, "2" enter, "3" delete
    const QString& NivelAcesso() const { return nivelAcesso_; }
    void DefinirNivelAcesso(QString Valor) { nivelAcesso_ = std::move(Valor); }
    // The window accepted to close: keys are ignored
    bool FormFechando() const { return formFechando_; }
    void DefinirFormFechando(bool Valor) { formFechando_ = Valor; }
    // The order search is open: Enter and Esc are ignored
    bool PesquisandoPedido() const { return pesquisandoPedido_; }
    void DefinirPesquisandoPedido(bool Valor) { pesquisandoPedido_ = Valor; }
    // The display refused the order (in use elsewhere)
    bool PedidoNaoSelecionavel() const { return pedidoNaoSelecionavel_; }
    void DefinirPedidoNaoSelecionavel(bool Valor) { pedidoNaoSelecionavel_ = Valor; }
    // Items were copied in from another document since the header was cleared
    bool ItensCopiados() const { return itensCopiados_; }
    void DefinirItensCopiados(bool Valor) { itensCopiados_ = Valor; }
    // The frame asks the screen to close
    bool FecharJanela() const { return fecharJanela_; }
    void DefinirFecharJanela(bool Valor) { fecharJanela_ = Valor; }

    // Last key, 0 after its release
    int UltimaTecla() const { return ultimaTecla_; }
    void DefinirUltimaTecla(int Valor) { ultimaTecla_ = Valor; }

    // Brings the form's window back to the front (set by the screen).
    const std::function<void()>& MostrarFormulario() const { return mostrarFormulario_; }
    void DefinirMostrarFormulario(std::function<void()> Valor) { mostrarFormulario_ = std::move(Valor); }

private:
    TVizinhos vizinhos_;
    int linhaPedido_ = -1;
    bool pedidoEscolhidoNaGrade_ = false;
    QString nivel() const;
    bool nivelUm() const { return nivel() == QLatin1String("1"); }
    bool pedidoAberto() const;
    QString codPedido() const;
    const TCdoperc* operacao() const;
    void limpaCab();
    void escolheModo(const QString& Modo);
    void navegacaoCab(bool Sim);
    bool davImportado() const;
    bool bloqueadoPorImportacao() const;
    bool alteraPdvImportado() const;
    bool semItens();
    bool importadoDeTransferencia() const;
    bool produtoComControle(bool Serie) const;
    bool emDigitacaoDeItem() const;
    bool PInformaMedidas();
    bool recusaItens(const QString& MsgFaturado) const;
    void navegaPedido(bool Proximo);
    void mostraItem();
    void habilita(const QStringList& Controles, bool Sim);

    TMotorDigEmNf& m_;
    std::function<void()> mostrarFormulario_;
    int ultimaTecla_ = 0;
    QString opcaoCab_;
    QString opcaoAnterior_;
    QString opcaoItem_;
    bool emItens_ = false;
    bool pedidoSelecionado_ = false;
    bool itemSelecionado_ = false;
    QString nivelAcesso_ = QStringLiteral("0");
    bool formFechando_ = false;
    bool pesquisandoPedido_ = false;
    bool pedidoNaoSelecionavel_ = false;
    bool itensCopiados_ = false;
    bool fecharJanela_ = false;
    bool validandoSaida_ = false;
};
