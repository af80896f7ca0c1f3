#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <functional>
#include <memory>

class QTabWidget;

// "Finalizar Venda": the clerk takes the payment of the counter sale just
// handed over, and F12 records it. One screen lives at a time; the counter
// order's F12 makes it and shows it without waiting. Every slot is a short
// call into the engine; each optional page builds its widgets in its own
// file (paginas_pdv_enc.h).
class TFPDVEnc : public TFrmBasico, public TVisaoPorControles<IVisaoPDVEnc> {
    Q_OBJECT
public:
    TFPDVEnc(TMotorLancamento& Lancamento, QWidget* Pai = nullptr);
    ~TFPDVEnc() override;

    // Puts the closing in the counter order's slot: the sale handed over
    // makes the screen (once) and shows it.
    static void Registrar();
    // The screen of the sale being closed; nullptr when none is open.
    static TFPDVEnc* Atual();

    TMotorPDVEnc& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }
    // Runs an engine step; a failure is shown and the screen stays open.
    void Protegido(const std::function<void()>& Acao);
    // A field left: its check runs only when the last key was Enter.
    bool SaiuComEnter() const { return !destruindo_ && motor_->SaiuComEnter(); }

    // --- IVisaoPDVEnc
    void MostrarPagina(const QString& Pagina) override;
    QString PaginaAtiva() const override;
    void MostrarAba(const QString& Pagina, bool Sim) override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    bool ListaAberta() const override;
    QString ListaAbertaNome() const override;
    void FocarProximo() override;
    void FocarAnterior() override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    QWidget* paginaEncerra();
    QWidget* painelBotoes();
    void adicionarPagina(const QString& Nome, const QString& Legenda, QWidget* Conteudo);
    void ligarEventos();
    bool focoEmMemo() const;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorPDVEnc> motor_;
    QTabWidget* paginas_ = nullptr;
    bool fechando_ = false;
    // Set while the screen is being freed: no handler reaches the engine.
    bool destruindo_ = false;
};
