#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/ecommerce/dados_ecomerce_tela.h"

#include <functional>
#include <memory>

class QTableWidget;
class QToolButton;

// "Dados E-Comerce": the store integration's data of the product open in
// the product register, its grids and subgrids with their store
// descriptions, order and active marks. Each slot is a short call into the
// engine.
class TFrmDadosEComerce : public TFrmBasico, public TVisaoPorControles<IVisaoDadosEComerce> {
    Q_OBJECT
public:
    TFrmDadosEComerce(QWidget* Pai, TSQLConnection* Conexao);
    ~TFrmDadosEComerce() override;

    // The product register's opening: the window for the product, filled,
    // shown modally and freed when it closes. A failure filling it reaches
    // the caller.
    static void MostraDadosEComerce(QWidget* ProdutoForm, const QString& CodProd, TSQLConnection* Conexao);

    TDadosEComerceTela& Motor() { return *motor_; }
    QTableWidget* Grades() const { return grades_; }
    QTableWidget* Subgrades() const { return subgrades_; }
    QToolButton* OrdenadorAcima() const { return acima_; }
    QToolButton* OrdenadorAbaixo() const { return abaixo_; }

    // --- IVisaoDadosEComerce
    QList<QStringList> Grade(const QString& Nome) const override;
    void DefinirGrade(const QString& Nome, const QList<QStringList>& Linhas) override;
    void SelecionarLinha(const QString& Nome, int Linha) override;
    int Indice(const QString& Nome) const override;
    void DefinirIndice(const QString& Nome, int Indice) override;
    void DefinirLista(const QString& Nome, const QList<QPair<QString, QString>>& Linhas) override;
    void Fechar(bool Confirmado) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TDadosEComerceTela> motor_;
    QTableWidget* grades_ = nullptr;
    QTableWidget* subgrades_ = nullptr;
    QToolButton* acima_ = nullptr;
    QToolButton* abaixo_ = nullptr;
    QList<QWidget*> filtrados_;
    bool mostrada_ = false;
};
