#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/dialogo_teclas.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/pesquisa_partes.h"

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCustomConnection;
class TTratadorRodaMouse;

// What the party search hands back: the code (empty: nothing chosen), the
// name and, for a seller, the commission. The caller makes and owns it.
class TResultadoConsulta {
public:
    QString Codigo;
    QString Nome;
    double Comissao = 0;
};

// "Pesquisa de": the sellers, customers or professionals of one kind in a
// grid the user filters by typing. One window per call of Consulta.
class TfrmConsulta : public TDialogoTeclas, public TVisaoPorControles<IVisaoPesquisaPartes> {
    Q_OBJECT
public:
    TfrmConsulta(TCustomConnection* Conexao, const QString& CodEmpresa, int Tipo, QWidget* Pai = nullptr);
    ~TfrmConsulta() override;

    // Shows the search of the kind (tipoPesquisaPartes) modally and fills
    // Resultado with the row chosen; Resultado is returned.
    static TResultadoConsulta* Consulta(TResultadoConsulta* Resultado, TCustomConnection* Conexao,
                                        const QString& CodEmpresa, int Tipo);

    TMotorPesquisaPartes& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }

    QLineEdit* EdConsulta = nullptr;
    QTableWidget* GridConsulta = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
    QLabel* StatusBar = nullptr;

    // --- IVisaoPesquisaPartes
    void MostrarLinhas(const QStringList& Titulos, const QList<QStringList>& Linhas, int Atual) override;
    int LinhaAtual() const override;
    void Fechar(bool Ok) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorPesquisaPartes> motor_;
    TTratadorRodaMouse* roda_ = nullptr;
    bool mostrando_ = false;
};
