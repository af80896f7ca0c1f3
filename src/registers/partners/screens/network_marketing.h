#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/niveis_comissao.h"

#include <functional>
#include <memory>

class QFrame;
class TCustomConnection;

// "Comissões": the commission of each level of a network seller, a modal
// dialog centred on the screen. The caller creates it, calls Executa and
// frees it afterwards.
class TFNetworkMarketing : public TFrmBasico, public TVisaoPorControles<IVisaoNiveisComissao> {
    Q_OBJECT
public:
    // Conexao: the connection the levels are read and written on (the main
    // window's when none is given).
    explicit TFNetworkMarketing(QWidget* Dono = nullptr, TCustomConnection* Conexao = nullptr);
    ~TFNetworkMarketing() override;

    // The seller's levels 1 to Niveis shown modally; OK saves them.
    void Executa(int Niveis, const QString& CodVendedor);

    TNiveisComissao& Motor() { return *motor_; }

    // --- IVisaoNiveisComissao
    void MontarNiveis(int Niveis) override;
    double Numero(const QString& Controle) const override;
    void DefinirNumero(const QString& Controle, double Valor) override;
    void Fechar() override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    QFrame* painel_ = nullptr;
    QWidget* botoes_ = nullptr;
    QList<QWidget*> linhas_;
    std::unique_ptr<TNiveisComissao> motor_;
};
