#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QHash>

#include <functional>
#include <memory>

class QComboBox;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;
class TFormaPagamentoMovanta;

// "Formas de Pagamento": the clerk splits an invoice's total over cash,
// credit, convênio, cheques, deposits, financing, receivables and digital
// wallets; OK hands the composite back rewritten. Every slot is a short
// call into the engine.
class TFrmFormaPagamento : public TFrmBasico, public TVisaoPorControles<IVisaoFormaPagamento> {
    Q_OBJECT
public:
    TFrmFormaPagamento(const TEntradaFormaPagamento& Entrada, QWidget* Pai = nullptr);
    ~TFrmFormaPagamento() override;

    // Loads Forma, shows the screen modally and rewrites Forma when the
    // clerk confirmed; the same object is returned.
    TFormaPagamentoMovanta& FEditaFormaPagamento(TFormaPagamentoMovanta& Forma);
    // Puts the screen in the slots of the two invoicing screens.
    static void Registrar();

    TMotorFormaPagamento& Motor() { return *motor_; }

    // A masked box emptied takes what is typed next from its start.
    void DefinirTexto(const QString& Controle, const QString& Valor) override;
    // --- IVisaoFormaPagamento
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    QList<QStringList> Grade(const QString& Controle) const override;
    int LinhaAtual(const QString& Controle) const override;
    void DefinirLinhaAtual(const QString& Controle, int Linha) override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override;
    QString PaginaAtiva(const QString& Paginas) const override;
    void DefinirStatus(const QString& Texto) override;
    QString Status() const override;
    bool ListaAberta() const override { return TFrmBasico::ListaAberta(); }
    QString ControleAtivo() const override;
    void LimparAreaTransferencia() override;
    void DefinirAltura(const QString& Controle, int Altura) override;
    void DefinirFundo(const QString& Controle, const QColor& Cor) override;
    void DefinirImagem(const QString& Controle, const QString& Dados) override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    QWidget* paginaBanco();
    QWidget* paginaCheque();
    QWidget* paginaConvenio();
    QWidget* paginaFinanciamento();
    void paginaCoeficientes(QWidget* Pagina, QVBoxLayout* Coluna);
    void ligarFinanciamento();
    QWidget* paginaReceber();
    QWidget* paginaCarteira();
    void ligarAba(TAbaEntrada& Aba);
    // The convênio boxes: their lengths and input, and their change handlers.
    void ligarConvenio();
    void ligarDepositoECarteira();
    // Runs an engine step; a failure is shown and the screen stays open.
    void protegido(const std::function<void()>& Acao);
    // The right-button handler on every edit and money box.
    void PBloqueiaBotaoDireito();
    void saiDoCampo(const QString& Campo);
    // Enter and Tab in the installment grid; true when taken.
    bool teclaNaGradeParcelas(QKeyEvent* Evento);
    // A cheque box left with Enter; false when its check refused.
    bool saiDoCampoCheque(const QString& Campo);
    // The lookups from the keyboard (listas_forma_pagamento.cpp): entered
    // with Enter and no code they drop their list down; their list closed
    // with a key other than Enter or Esc moves on and checks the field.
    struct TListaTela {
        QString Codigo;
        std::function<void()> Entrada;
        std::function<void()> Verificacao;
    };
    void ligarListas();
    void focoMudouListas(QWidget* Antes, QWidget* Depois);
    void entrarLista(QComboBox* Lista);
    bool eventoLista(QObject* Objeto, QEvent* Evento);
    void listaFechada(QComboBox* Lista, int Tecla);
    // Enter in a blank code box goes to its lookup, which drops down.
    bool codigoParaLista(const QString& Campo);
    QHash<QComboBox*, TListaTela> listas_;
    int teclaLista_ = 0;
    QComboBox* listaMostrada_ = nullptr;
    QString controleAnterior_;
    bool entrando_ = false;
    QString paginaReceberAtual_;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorFormaPagamento> motor_;
    QTabWidget* paginas_ = nullptr;
    QTabWidget* paginasReceber_ = nullptr;
    QStatusBar* status_ = nullptr;
    QString paginaAtual_;
};
