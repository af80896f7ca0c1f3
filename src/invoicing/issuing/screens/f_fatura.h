#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "core/screens/frm_child_basico.h"
#include "invoicing/entryform/engine/formulario_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"

#include <QChar>
#include <QString>
#include <functional>
#include <memory>

class QVBoxLayout;
class TMotorFatura;

// "Emissão Nota Fiscal": the invoice issuing form. It holds the widgets,
// each under the object name its engine knows it by, shows the engine's
// state through IVisaoFatura and hands every click, field exit and key of
// its controls to the engine handler of the same name. The entry form
// reaches it through IFormularioFatura; there is one open at a time.
class TFFatura : public TFrmChildBasico, public TVisaoPorControles<IVisaoFatura>, public IFormularioFatura {
    Q_OBJECT
public:
    // The events of a control that reach the engine.
    enum class TEvento {
        Clique,     // a button, check box, radio group or menu entry
        Saida,      // the focus leaves the control
        Entrada,    // the focus enters the control
        Mudanca,    // the text or the choice changed
        Tecla,      // a character typed (the handler may drop it)
        Criacao,    // the form: created
        Exibicao,   // the form: shown
        Ativacao,   // the form: became the active window
        Fechamento, // the form: closing (a refused close never gets here)
    };

    // Made on the open entry form's document and the main window's
    // connection; raises when no entry form is open.
    explicit TFFatura(QWidget* Pai = nullptr);
    ~TFFatura() override;

    TMotorFatura& Motor() { return *motor_; }

    // The open issuing form; nullptr when none is.
    static TFFatura* Aberto();
    // The open issuing form, created on the first call: hidden, a child
    // window of the main window's area when there is one. Raises when it
    // cannot be made.
    static TFFatura& Abrir();
    // Registers Abrir as the entry form's way to the issuing form.
    static void Registrar();

    // Runs the engine handler of a control's event, a failure shown to the
    // clerk; Tecla is the character of a Tecla event (null: dropped). False
    // when the handler failed.
    bool Disparar(const QString& Controle, TEvento Evento, QChar* Tecla = nullptr);
    // Whether an event of a control reaches an engine handler.
    static bool Ligado(const QString& Controle, TEvento Evento);

    // IVisaoFatura
    QString Titulo() const override;
    void DefinirTitulo(const QString& Titulo) override;
    QStringList Linhas(const QString& Controle) const override;
    void DefinirLinhas(const QString& Controle, const QStringList& Linhas) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void AbrirLista(const QString& Controle) override;
    QList<QStringList> Grade(const QString& Controle) const override;
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override;
    void Fechar() override;

    // IFormularioFatura
    void PDefineDocumento(TDigitacaoEmissaoNfBO& Documento) override;
    void SetVlrNota(double Valor) override;
    void SetVlrNotaSomenteLeitura(bool SomenteLeitura) override;
    void DescontoPercExit() override;
    void SetTipoFrete(int Indice) override;
    QStringList DadosAdic() const override;
    void SetDadosAdic(const QStringList& Linhas) override;
    void setBaseNotas(TSQLConnection* Base) override;
    void PImprimePedidoTabulado(const TPedidoImpressao& Pedido, TPrintFast& Motor, bool Configurar) override;
    bool FFaturando() const override;
    void Show() override;
    void Close() override;

    // The invoice database the numbering reads; null: the main one.
    TSQLConnection* BaseNotas() const { return baseNotas_; }

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    // The engine closes the window itself (its close already ran).
    bool fechadoPeloMotor_ = false;

    void montarTela();
    QWidget* montarCabecalho();
    void montarFaturamento(QVBoxLayout* Pagina);
    void montarTransportadora(QVBoxLayout* Pagina);
    void montarComentarios(QVBoxLayout* Pagina);
    void montarCamposLivres(QVBoxLayout* Pagina);
    void montarEmbarque(QVBoxLayout* Pagina);
    void montarConstrucaoCivil(QVBoxLayout* Pagina);
    QWidget* montarFinal();
    void ligarEventos();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool protegido(const std::function<void()>& Acao);
    void executar(const QString& Controle, TEvento Evento, QChar* Tecla);

    std::unique_ptr<TMotorFatura> motor_;
    TControlesNomeados controles_;
    TSQLConnection* baseNotas_ = nullptr;
};
