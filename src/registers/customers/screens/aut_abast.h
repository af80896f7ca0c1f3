#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/contrato_abastecimento.h"
#include "registers/customers/visao_aut_abast.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class TRadioGroup;

// One string grid of the contract over a table widget: row 0 is the
// table's header, data row N its row N - 1.
class TGradeTabelaContrato : public IGradeTexto {
public:
    explicit TGradeTabelaContrato(QTableWidget* Tabela) : tabela_(Tabela) {}
    int Linhas() const override;
    void DefinirLinhas(int Linhas) override;
    QString Celula(int Coluna, int Linha) const override;
    void DefinirCelula(int Coluna, int Linha, const QString& Texto) override;
    int Coluna() const override;
    int Linha() const override;
    void Selecionar(int Coluna, int Linha) override;

private:
    QTableWidget* tabela_;
};

// "Contrato de Abastecimento": a child window of the main window, opened
// once by the customer register's "Contrato de Abastec." and brought
// forward on later clicks. Every handler is a short call into the engine.
class TFAutAbast : public TFrmChildBasico, public TVisaoPorControles<IVisaoAutAbast> {
    Q_OBJECT
public:
    static constexpr const char* kNomeForm = "FAutAbast";

    explicit TFAutAbast(QWidget* Pai = nullptr);
    ~TFAutAbast() override;

    // The form-name opener's factory.
    static void Registrar();
    // The window open now (none: null).
    static QPointer<TFAutAbast>& Instancia();

    TContratoAbastecimento& Motor() { return *motor_; }

    // --- IVisaoControles: the page control by its tab's caption, the
    // radio groups by their index
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Valor) override;

    // --- IVisaoAutAbast
    IGradeTexto& Grade(const QString& Nome) override;
    void DefinirStatus(const QString& Texto) override;
    QString NivelAcesso() const override;
    void DefinirPrazos(const QList<QPair<QString, QString>>& Prazos) override;
    void DefinirGradePesquisa(const QList<QStringList>& Linhas) override;
    int LinhaPesquisa() const override;
    void DefinirLinhaPesquisa(int Linha) override;
    void MostrarPesquisa(bool Sim) override;
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override;
    bool PesquisarProduto(QString& CodProd, QString& Descricao) override;
    bool DigitarPeriodo(QDate& DataIni, QDate& DataFim) override;
    void AbrirCadastroClientes() override;
    void AbrirCadastroPrazos() override;
    void AbrirClientesCF() override;
    void Beep() override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaAcima(int& Tecla) override;
    bool event(QEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarPagamentos();
    QWidget* montarConfiguracoes();
    QTableWidget* montarGrade(const QString& Nome, const QList<int>& Larguras, const QStringList& Titulos);
    void ligarBotoes();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    QString gradeFocada() const;

    TControlesNomeados controles_;
    QTabWidget* paginas_ = nullptr;
    TRadioGroup* tipoPgto_ = nullptr;
    TRadioGroup* diaSemanal_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* pesquisa_ = nullptr;
    QHash<QString, QTableWidget*> tabelas_;
    // The terms list, whose open list's keys the window watches.
    QComboBox* listaPrazos_ = nullptr;
    QHash<QString, std::shared_ptr<TGradeTabelaContrato>> grades_;
    std::unique_ptr<TContratoAbastecimento> motor_;
};
