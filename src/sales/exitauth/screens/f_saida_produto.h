#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "sales/exitauth/saida_pedidos_bo.h"

#include <QHash>
#include <memory>

class QListWidget;
class QTableWidget;
class QLabel;

// "Saída de Pedidos": issues, alters, deletes, shows and searches the exit
// authorisations that release the goods of sold orders. The mode buttons
// (F2 include, F3 alter, F4 delete, F5 consult, F8 search) set the mode; in
// include the clerk names an order or a customer, ticks the orders, types
// the quantities in the grid and confirms with OK.
class TFSaidaProduto : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFSaidaProduto(QWidget* Pai = nullptr);
    ~TFSaidaProduto() override;

    // Registers the menu entry.
    static void Registrar();

    // Mode letter: "I", "A", "E", "C", "P", "L" or empty.
    QString OpcaoSaida;
    bool AutorizacaoCarregada = false;
    bool AbertaPeloVisualizador = false;

    void FormCreate();
    void btIncSaiClick() { PExecutaOpcao(QStringLiteral("I"), QStringLiteral("Inclusão")); }
    void btAltSaiClick() { PExecutaOpcao(QStringLiteral("A"), QStringLiteral("Alteração")); }
    void btExcSaiClick() { PExecutaOpcao(QStringLiteral("E"), QStringLiteral("Exclusão")); }
    void btConsSaiClick() { PExecutaOpcao(QStringLiteral("C"), QStringLiteral("Consulta")); }
    void BtPesqSaiClick();
    void bbOKPedidoCClick();
    void bbCancPedCClick();
    void PExecutaOpcao(const QString& Opcao, const QString& Status);
    void PCamposEnabled(bool Sim);
    void PLimpaCampos();

    // Field checks run when the field is left with Enter (and from OK).
    bool CodPedidoExit2();
    bool CodClienteExit2();
    bool CodAutorizacaoExit2();
    // From OK (PeloOk) an empty carrier opens no search and a typed one is
    // not read again.
    bool CodTranspExit2(bool PeloOk = false);
    bool DataSaidaExit2();
    bool CodVendedorExit2();
    void PBuscaPedidos(const QString& CampoBusca);
    // Enter in the quantity column.
    void EntradaQuantidade(int Linha);
    // Shows the authorisation Codigo (of the logged branch) as read back.
    bool PMostraAutorizacao(const QString& Codigo);
    void GridPesqPedidoEscolhe(int Linha);
    // For the authorisation viewer: search mode on that authorisation as a
    // window of its own, every mode button, OK, Cancel and the key fields
    // off; Esc closes it.
    void AbrirPeloVisualizador(const QString& CodAutorizacao);

    TSaidaPedidosBO& Bo() { return *bo_; }

protected:
    bool TeclaEsc(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void montarTela();
    void ligarEventos();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool protegido(const std::function<void()>& Acao);
    void status(const QString& Texto);
    void botoesModo(bool Sim);
    void mostraPedidos(const QList<TPedidoSaida>& Cabecalhos, bool PedidoDigitado);
    void montaGrade();
    void escreveGrade();
    void preencheCabecalho(const TCabecalhoSaida& Cabecalho);
    TCabecalhoSaida cabecalhoDaTela() const;
    QString filialEscolhida() const;
    QString quant(double Valor) const;
    QString valor(double Valor) const;
    bool validaQuantidades();
    void ckPedidosClickCheck(int Linha);

    TControlesNomeados controles_;
    std::unique_ptr<TSaidaPedidosBO> bo_;
    QList<TPedidoSaida> listaPedidos_;  // ListaPedidos
    QList<TItemSaida> itens_;
    QHash<QString, double> memoriaQuantidades_;
    QList<TAutorizacaoPesquisada> pesquisa_;
    QListWidget* ckPedidos_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QTableWidget* gradePesquisa_ = nullptr;
    QLabel* painel0_ = nullptr;
    QLabel* painel1_ = nullptr;
    QMetaObject::Connection foco_;
    bool permiteExcluir_ = true;
    bool preenchendo_ = false;
    // The branch of the sold orders of the authorisation on the screen.
    QString empresaPedidoAnterior_;
    bool verificando_ = false;
};
