#pragma once

#include "core/screens/dialogo_importacao_codigo.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/importacao_fornecedor_cliente.h"

#include <memory>

class IVisaoCadClie;

// "Importar Fornecedores": the customer register's dialog that copies a
// supplier into the customer register. One dialog lives at a time, shown
// modally over the register and freed when it closes. Every slot is a
// short call into the engine.
class TFImportFornec : public TDialogoImportacaoCodigo, public TVisaoPorControles<IVisaoImportFornec> {
    Q_OBJECT
public:
    TFImportFornec(IVisaoCadClie& Tela, IDestinoImportacaoFornecedor& Destino, QWidget* Pai = nullptr);
    ~TFImportFornec() override;

    // The register's Importar: the dialog made (once), placed over the main
    // window that holds Dono, shown modally and freed.
    static void Executar(IVisaoCadClie& Tela, IDestinoImportacaoFornecedor& Destino, QWidget* Dono);
    // The dialog open now (none: nullptr).
    static TFImportFornec* Instancia();

    TImportacaoFornecedorCliente& Motor() { return *motor_; }

    // --- IVisaoImportFornec
    bool PesquisarFornecedor(QString& CodFornec, QString& Nome) override;
    void Fechar() override;

private:
    std::unique_ptr<TImportacaoFornecedorCliente> motor_;
};
