#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class IVisaoRedistribuicaoEntregas;
class TColDadosTrocaControleEntrega;
class TColEntregai;

// The redistribution of exchanged (or returned) goods over the pending
// delivery items of their origin orders: for each order and product the
// user states how much of the exchanged quantity comes off each delivery
// item, typed or filled from top to bottom or from bottom to top. On OK the
// changed and new delivery items go to the caller's list; the caller writes
// them. The delivery headers shown are marked in use from construction
// until the dialog closes.
class TMotorRedistribuicaoEntregas {
public:
    // Keys the grids hand over.
    enum TTecla { TeclaTab = 9, TeclaEnter = 13, TeclaEsc = 27, TeclaCima = 38, TeclaBaixo = 40 };

    // Builds the dialog's rows and marks their deliveries in use; a failure
    // of the mark is raised (the dialog is then not shown).
    TMotorRedistribuicaoEntregas(IVisaoRedistribuicaoEntregas& Visao, const TColDadosTrocaControleEntrega& Dados,
                                 TColEntregai& Entregas, const QString& IdTroca, const QString& Modo,
                                 bool Devolucao);
    ~TMotorRedistribuicaoEntregas();

    // --- what the form calls ---------------------------------------------
    void FormShow();
    // Frees the deliveries marked in use (once).
    void FormClose();
    void btnOkClick();
    void btnSairClick();
    void btnConfirmaEdicaoClick();
    void btnCancelaEdicaoClick();
    void btnRedistribuirCimaBaixoClick();
    void btnRedistribuirBaixoCimaClick();
    void btnInfoGeralClick();
    // The order of that row (0-based) chosen by a click or an arrow key.
    void grdPedidosCellClick(int Linha);
    // The item of that row of the shown order (0-based) made current.
    void grdItensCellClick(int Linha);
    // The quantity typed in that row: a text that is not a number is ignored.
    void cdsItensQuantidadeSetText(int Linha, const QString& Texto);
    // Whether the key typed in the quantity column is kept.
    static bool grdItensKeyPress(QChar Tecla);
    // Tab or Enter in the items grid: the next row becomes current; past the
    // last one the focus goes to "&Confirmar" (or "&OK"). True when handled.
    bool grdItensKeyDown(int Tecla);
    // Leaving the items grid.
    void grdItensExit();

    // --- state read by the form and the caller ----------------------------
    bool Aceito() const { return aceito_; }
    bool Consulta() const { return FModo == QLatin1String("C"); }
    bool Devolucao() const { return FDevolucao; }
    int QtdePedidos() const { return FQtdePedidos; }
    int PedidoAtual() const { return pedidoAtual_; }
    int ItemAtual() const { return itemAtual_; }
    // The rows of the shown order (their quantities, for tests and the form).
    int QtdeItensMostrados() const { return static_cast<int>(mostrados_.size()); }
    double QuantidadeItem(int Linha) const;
    bool ItemEditado(int Linha) const;
    // The confirmed rows: (delivery item, quantity).
    std::vector<std::pair<int, double>> Confirmados() const;

private:
    struct TPedido {
        QString CodEmpresa, TipoPedido, CodPedido;
    };
    struct TItem {
        QString CodProd, Descricao, Codlote, TipoEntrega;
        QDateTime DataEntrega;
        QString StatusEntrega;
        double SaldoEntrega = 0;
        double Quantidade = 0;
        QString CodStatus;
        int IdEntregaI = 0;
        int IDEntregaC = 0;
        QString CodEmpresa, TipoPedido, CodPedido;
        bool Fracionado = true;
        double QtdTroca = 0;
        bool Editado = false;
    };
    struct TConfirmado {
        QString CodEmpresa, TipoPedido, CodPedido, CodProd;
        double SaldoEntrega = 0;
        double Quantidade = 0;
        QString CodStatus;
        int IDEntregaI = 0;
        int IDEntregaC = 0;
        double QtdTroca = 0;
        QString TipoentregaOriginal;
        QString Codlote;
    };

    void AjustaTextos();
    void CarregaEntregas(const TColDadosTrocaControleEntrega& Dados);
    void FiltraItensPedido();
    void MostraDadosProduto(bool Mostrar = true);
    bool ValidaQuantidadeEntrega();
    bool ExisteItemEmEdicao() const;
    bool VerificaEdicaoPendente(bool Perguntar);
    void HabilitaBotoesEdicao();
    void ConfirmaItem(const TItem& Item);
    void ConfirmaEdicao();
    void RemoveConfirmados();
    void DescartaEdicao();
    void ZeraQuantidades();
    void MontaAlteracoesEntrega();
    bool ConfereItensRedistribuidos();
    bool ConfereRedistribuicao();
    void DevolveAlteracoes();
    static bool LiberaPorSenha();
    void MarcaEntregasEmUso(bool EmUso);

    void redistribui(bool CimaParaBaixo);
    void quantidadeAlterada(double Valor);
    int regra() const;
    bool aceitaSemConfirmados();
    void mostraPedidos();
    void mostraItens();
    TItem& itemAtual();
    const TItem& itemMostrado(int Linha) const;
    TPedido* pedidoMostrado();
    // The mode's kind words.
    QString palavraTroca() const;     // "troca" / "devolução"
    QString palavraTrocada() const;   // "trocada" / "devolvida"
    QString palavraTrocas() const;    // "trocas" / "devoluções"

    IVisaoRedistribuicaoEntregas& v_;
    TColEntregai& FEntregas;
    std::unique_ptr<TColEntregai> FAlteracoes;
    QString FIdTroca;
    QString FModo;
    bool FDevolucao = false;
    bool FCarregando = false;
    int FQtdePedidos = 0;
    bool aceito_ = false;
    bool lotesVisiveis_ = false;
    bool fechado_ = false;

    std::vector<TPedido> cdsPedidos;
    std::vector<TItem> cdsItens;           // in the order of CodProd, IdEntregaI
    std::vector<TConfirmado> cdsItensEntregas;
    std::vector<int> mostrados_;           // cdsItens rows of the shown order
    int pedidoAtual_ = -1;                 // the order selected
    int pedidoMostrado_ = -1;              // the order whose items are shown
    int itemAtual_ = -1;                   // within mostrados_
    // The delivery headers this dialog marked in use (branch, header).
    std::vector<std::pair<QString, int>> marcadas_;
};
