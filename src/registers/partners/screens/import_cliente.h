#pragma once

#include "core/screens/dialogo_importacao_codigo.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/importacao_cliente_fornecedor.h"

#include <functional>
#include <memory>

class IVisaoCadForne;

// "Importar Clientes": the supplier register's dialog that copies a
// customer into the supplier screen. One dialog lives at a time, shown
// modally over the supplier screen and freed when it closes. Every slot is
// a short call into the engine.
class TFImportCliente : public TDialogoImportacaoCodigo, public TVisaoPorControles<IVisaoImportCliente> {
    Q_OBJECT
public:
    TFImportCliente(IVisaoCadForne& Tela, std::function<void()> ReabrirCidades, QWidget* Pai = nullptr);
    ~TFImportCliente() override;

    // The supplier screen's Importar: the dialog made (once, with the
    // hourglass while it is), placed over the main window that holds Dono,
    // shown modally and freed. ReabrirCidades: the supplier screen reads its
    // cities of the state in Estado again and shows the one of CodCidade.
    static void Executar(IVisaoCadForne& Tela, QWidget* Dono, std::function<void()> ReabrirCidades = {});
    // The dialog open now (none: nullptr).
    static TFImportCliente* Instancia();

    TImportacaoClienteFornecedor& Motor() { return *motor_; }

    // --- IVisaoImportCliente
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override;
    void Fechar() override;

private:
    std::unique_ptr<TImportacaoClienteFornecedor> motor_;
};
