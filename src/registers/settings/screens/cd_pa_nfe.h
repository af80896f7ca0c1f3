#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/settings/parametros_nfe.h"

#include <QPointer>
#include <functional>
#include <memory>

// "Parâmetros da NF-e": a child window of the main window, opened once by
// the menu item "NF-e" and brought forward on later clicks, for the logged
// branch. Every slot is a short call into the engine.
class TFCdPaNfe : public TFrmChildBasico, public TVisaoPorControles<IVisaoParametrosNFe> {
    Q_OBJECT
public:
    explicit TFCdPaNfe(QWidget* Pai = nullptr);
    ~TFCdPaNfe() override;

    // The menu item's factory.
    static void Registrar();
    // The window open now (none: null).
    static QPointer<TFCdPaNfe>& Instancia();

    TParametrosNFe& Motor() { return *motor_; }

    // --- IVisaoParametrosNFe
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    QList<QStringList> Grade(const QString& Controle) const override;
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    QString EscolherPasta(const QString& Titulo, const QString& Inicial) override;
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override;
    void Fechar() override;

private:
    void montarTela();
    QWidget* paginaGeral();
    QWidget* paginaDanfe();
    QWidget* paginaWebServices();
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TParametrosNFe> motor_;
};
