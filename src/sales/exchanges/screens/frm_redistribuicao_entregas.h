#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/redistribuicao_entregas.h"
#include "sales/exchanges/visao_redistribuicao_entregas.h"

#include <functional>
#include <memory>

class QTableWidget;
class TColDadosTrocaControleEntrega;
class TColEntregai;

// "Redistribuição de Trocas na Entrega" ("... de Devoluções ..."): how much
// of each exchanged product comes off each pending delivery item of its
// origin orders. Shown modally by the exchange entry form and by the
// invoice issuing form through IRedistribuicaoTrocasEntrega; every slot is a
// short call into the engine.
class TfrmRedistribuicaoEntregas : public TFrmBasico, public TVisaoPorControles<IVisaoRedistribuicaoEntregas> {
    Q_OBJECT
public:
    // Marks the deliveries shown in use; a failure of the mark is raised
    // (the dialog is then not shown).
    TfrmRedistribuicaoEntregas(const TColDadosTrocaControleEntrega& Dados, TColEntregai& Entregas,
                               const QString& IdTroca, const QString& Modo, bool Devolucao, QWidget* Pai = nullptr);
    ~TfrmRedistribuicaoEntregas() override;

    // Puts the dialog in the redistribution slot of the exchange and
    // invoicing screens.
    static void Registrar();

    TMotorRedistribuicaoEntregas& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }

    // --- IVisaoRedistribuicaoEntregas
    void DefinirTitulo(const QString& Titulo) override;
    void MostrarPedidos(const QList<QStringList>& Linhas, int Atual) override;
    void MostrarItens(const QList<QStringList>& Linhas, const QList<QColor>& Cores, int Atual) override;
    void DefinirTituloColuna(int Coluna, const QString& Titulo) override;
    void MostrarColuna(int Coluna, bool Sim) override;
    void DefinirSomenteLeitura(bool Sim) override;
    void Fechar(bool Aceito) override;

    bool TeclaEsc(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool gradeItensAtiva() const;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorRedistribuicaoEntregas> motor_;
    QTableWidget* pedidos_ = nullptr;
    QTableWidget* itens_ = nullptr;
    bool preenchendo_ = false;
    bool somenteLeitura_ = false;
    bool fechando_ = false;
    bool loteVisivel_ = false;
};
