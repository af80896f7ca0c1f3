#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/cad_meta_vend.h"
#include "registers/partners/visao_cad_meta_vend.h"

#include <functional>
#include <memory>

class QTableWidget;

// "Cadastro de Metas Por Vendedor": one seller's goals per month in a grid,
// a child window of the main window. The seller register's "Metas" opens it
// through Abrir; the window keeps the seller it was opened for.
class TFrmCadMetaVend : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadMetaVend> {
    Q_OBJECT
public:
    TFrmCadMetaVend(const QString& CodVendedor, const QString& Nome, QWidget* Pai = nullptr);
    ~TFrmCadMetaVend() override;

    // The window for that seller, created when none is open; an open one is
    // brought forward as it is, with the seller it took.
    static void Abrir(const QString& CodVendedor, const QString& Nome);
    // The form-name factory the opener goes through.
    static void Registrar();

    TMotorCadMetaVend& Motor() { return *motor_; }

    // --- IVisaoCadMetaVend
    void DefinirLinhas(const QList<TLinhaMetaVend>& Linhas) override;
    int LinhaAtual() const override;
    void DefinirCelula(int Linha, int Coluna) override;
    void Fechar() override;

    // The delegate's way back: the text typed in a cell.
    void CelulaEditada(int Linha, int Coluna, const QString& Texto);

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    void proximaColuna();

    TControlesNomeados controles_;
    std::unique_ptr<TMotorCadMetaVend> motor_;
    QTableWidget* grade_ = nullptr;
    bool ajustando_ = false;
};
