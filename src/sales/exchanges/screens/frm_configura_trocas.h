#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/configura_trocas.h"
#include "sales/exchanges/configura_trocas_visao.h"

#include <functional>
#include <memory>

class QListWidget;

// "Configurações da Troca": the exchange settings and the users' exchange
// permissions, shown modally and freed when it closes. Every slot is a
// short call into the engine.
class TFrmConfiguraTrocas : public TFrmBasico, public TVisaoPorControles<IVisaoConfiguraTrocas> {
    Q_OBJECT
public:
    explicit TFrmConfiguraTrocas(QWidget* Pai = nullptr);
    ~TFrmConfiguraTrocas() override;

    // Puts the screen in the exchange screens' slot TTelaConfiguraTrocas.
    static void Registrar();
    // The screen open now (none: nullptr).
    static TFrmConfiguraTrocas* Instancia();

    TMotorConfiguraTrocas& Motor() { return *motor_; }

    // --- IVisaoConfiguraTrocas
    int Opcao(const QString& Grupo) const override;
    void DefinirOpcao(const QString& Grupo, int Indice) override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Linhas) override;
    void AbrirLista(const QString& Controle) override;
    void DefinirUsuarios(const QString& Lista, const QStringList& Usuarios) override;
    QStringList Marcados(const QString& Lista) const override;
    void Marcar(const QString& Lista, const QString& Usuario, bool Sim) override;
    void MostrarPagina(const QString& Pagina) override;
    void Fechar(bool Ok) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarConfiguracoes(QWidget* Pai);
    QWidget* montarPermissoes(QWidget* Pai);
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    QListWidget* lista(const QString& Nome) const;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorConfiguraTrocas> motor_;
};
