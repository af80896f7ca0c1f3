#pragma once

class QAction;
#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "core/screens/frm_child_basico.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"

#include <QHash>
#include <functional>
#include <memory>

class QGroupBox;
class QVBoxLayout;
class QLabel;
class QStandardItemModel;
class QTableView;
class TMotorDigEmNf;
class TQuadroDigEmNf;
class TTributosItemDigEmNf;

// "Digitação Emissão de Notas": the invoice entry form. It holds the
// widgets, each under the object name the engine knows it by, and shows
// the engine's state through IVisaoDigEmNf; every button, key and field
// exit calls the engine's operation of the same name.
class TFDigEmNf : public TFrmChildBasico, public TVisaoPorControles<IVisaoDigEmNf> {
    Q_OBJECT
public:
    explicit TFDigEmNf(QWidget* Pai = nullptr);
    ~TFDigEmNf() override;

    TMotorDigEmNf& Motor() { return *motor_; }
    // The opening checks; false when the form must not open (the clerk
    // was told why).
    bool Abrir();

    // IVisaoDigEmNf
    void Mostrar(const QString& Controle, bool Sim) override;
    QString Painel(int Indice) const override;
    void DefinirPainel(int Indice, const QString& Texto) override;
    void AtualizarGrades() override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;

    // The key operations of the base form.
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF7(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaF9(int& Tecla) override;
    bool TeclaF10(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    void montarTela();
    // The steps of montarTela, one per panel of the screen, in its order:
    // the header group (its document rows apart), the import progress and
    // the moving buttons, the items group (its free description apart), the
    // boxes over the items, the ICMS credit item and the status bar with
    // the grids and the client's popup.
    void montarCabecalho(QVBoxLayout* geral);
    void montarCabecalhoDocumento(QVBoxLayout* cab);
    void montarAcoes(QVBoxLayout* geral);
    void montarItens(QVBoxLayout* geral);
    void montarDescricaoLivre(QVBoxLayout* itens);
    void montarCaixasSobreItens();
    void montarItemCredito(QVBoxLayout* geral);
    void montarRodape(QVBoxLayout* geral);
    void ligarBotoes();
    // The steps of ligarBotoes, one per group of controls: the buttons'
    // clicks, the import menu, the header's fields and lists, the fields'
    // exits (the lookup lists, the relief flag and the taxes' exits apart)
    // and the grids' double clicks.
    void ligarAcoes(TQuadroDigEmNf& q);
    void ligarMenuImportacao();
    void ligarCamposCabecalho(TQuadroDigEmNf& q);
    void ligarEventosCabecalho();
    void ligarSaidasCampos();
    void ligarListasETributos(TTributosItemDigEmNf& tributos);
    void ligarGrades(TQuadroDigEmNf& q);
    QWidget* controle(const QString& Nome) const;
    QString nomeControle(QWidget* W) const;
    bool teclaFuncao(int& Tecla);
    void posicionaGrades();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    void protegido(const std::function<void()>& Acao);

    std::unique_ptr<TMotorDigEmNf> motor_;
    // The controls by name, the import button's menu entries among them.
    TControlesNomeados controles_;
    QLabel* paineis_[3] = {};
    QGroupBox* gbItems_ = nullptr;
    QTableView* gridPedidoC_ = nullptr;
    QTableView* gridPedidoI_ = nullptr;
    QStandardItemModel* modeloPedidoC_ = nullptr;
    QStandardItemModel* modeloPedidoI_ = nullptr;
    bool tratandoTecla_ = false;
    // The exit of each field, run when the focus leaves it, and what a
    // field does when the focus enters it.
    QHash<QString, std::function<void()>> saidas_;
    QHash<QString, std::function<void()>> entradas_;
};
