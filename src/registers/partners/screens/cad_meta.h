#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/cad_meta.h"

#include <functional>
#include <memory>

class QLabel;
class QTableWidget;
class TCustomConnection;

// "Cadastro de Metas": the goals register, a modal dialog centred on the
// screen. The caller creates it, runs Executa and frees it.
class TFCadMeta : public TFrmBasico, public TVisaoPorControles<IVisaoCadMeta> {
    Q_OBJECT
public:
    TFCadMeta(QWidget* Dono, TCustomConnection* Conexao);
    ~TFCadMeta() override;

    // The goal list opened and the dialog shown modally.
    void Executa();

    TCadMeta& Motor() { return *motor_; }

    // --- IVisaoCadMeta
    double Numero(const QString& Controle) const override;
    void DefinirNumero(const QString& Controle, double Valor) override;
    QString Status() const override;
    void DefinirStatus(const QString& Texto) override;
    void DefinirGrade(const QList<QStringList>& Linhas) override;
    int LinhaGrade() const override;
    void DefinirLinhaGrade(int Linha) override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    QTableWidget* grade_ = nullptr;
    QLabel* status_ = nullptr;
    std::unique_ptr<TCadMeta> motor_;
};
