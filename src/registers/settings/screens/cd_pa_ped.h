#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/settings/parametros_pedidos.h"

#include <QPointer>
#include <functional>
#include <memory>

// "Parâmetros Locais de Pedidos": a child window of the main window, opened
// once by the menu item "Locais" and brought forward on later clicks. Every
// slot is a short call into the engine.
class TFCdPaPed : public TFrmChildBasico, public TVisaoPorControles<IVisaoParametrosPedidos> {
    Q_OBJECT
public:
    // What the "+" buttons of the cash accounts open: the chart of cash
    // accounts register, registered by its room (none: "Rotina não
    // implementada!").
    struct AbridorContasCaixa : FuncaoRegistrada<void()> {};
    // Opens that register through the slot, or tells that it is missing.
    static void AbrirContasCaixa();

    explicit TFCdPaPed(QWidget* Pai = nullptr);
    ~TFCdPaPed() override;

    // The menu item's factory.
    static void Registrar();
    // The window open now (none: null).
    static QPointer<TFCdPaPed>& Instancia();

    TParametrosPedidos& Motor() { return *motor_; }

    // --- IVisaoParametrosPedidos
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    bool ListaAberta(const QString& Controle) const override;
    void AbrirLista(const QString& Controle) override;
    void FocarProximo() override;
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    QWidget* paginaCampos();
    QWidget* paginaOutras();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Agora);

    TControlesNomeados controles_;
    std::unique_ptr<TParametrosPedidos> motor_;
};
