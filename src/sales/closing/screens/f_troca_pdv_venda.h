#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/closing/motor_troca_pdv_venda.h"
#include "sales/closing/visao_troca_pdv_venda.h"

#include <functional>
#include <memory>

class QListWidget;
class QTableWidget;

// "Formulário de Troca": the goods the customer hands back while the
// counter sale is closed. One screen lives at a time, shown modally over
// the closing and freed when it closes. Every slot is a short call into
// the engine.
class TFTrocaPdvVenda : public TFrmBasico, public TVisaoPorControles<IVisaoTrocaPdvVenda> {
    Q_OBJECT
public:
    TFTrocaPdvVenda(TMotorLancamento& Lancamento, IFechamentoTroca* Fechamento, QWidget* Pai = nullptr);
    ~TFTrocaPdvVenda() override;

    // Puts the screen in the closing's exchange slot.
    static void Registrar();
    // The screen open now (none: nullptr).
    static TFTrocaPdvVenda* Instancia();

    TMotorTrocaPdvVenda& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }

    // --- IVisaoTrocaPdvVenda
    void MostrarGrade(const QList<QStringList>& Linhas, int Coluna, int Linha) override;
    void MostrarListaGrade(const QStringList& Itens, int Selecionado, int Topo) override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool gradeAtiva() const;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorTrocaPdvVenda> motor_;
    QTableWidget* grade_ = nullptr;
    QListWidget* lista_ = nullptr;
    bool preenchendo_ = false;
};
