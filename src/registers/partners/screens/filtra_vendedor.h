#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/filtra_vendedor.h"

#include <memory>

class QComboBox;

// "Filtra vendedores": the route whose sellers the seller list prints,
// asked in a small modal dialog that stays on top, centred.
class TFFiltraVendedor : public TFrmBasico, public TVisaoPorControles<IVisaoFiltraVendedor> {
    Q_OBJECT
public:
    explicit TFFiltraVendedor(QWidget* Pai = nullptr);
    ~TFFiltraVendedor() override;

    // The dialog shown modally and freed: empty for every seller, a route
    // code, or TFiltraVendedor::Cancela.
    static QString Executar(QWidget* Dono);

    TFiltraVendedor& Motor() { return *motor_; }

    // --- IVisaoFiltraVendedor
    void DefinirRotas(const QList<QPair<QString, QString>>& Rotas) override;
    QString ChaveRota() const override;
    void DefinirChaveRota(const QString& CodRota) override;
    void AbrirListaRotas() override;
    void FocarProximo() override;
    void Fechar() override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    QComboBox* rotas_ = nullptr;
    bool ajustando_ = false;
    std::unique_ptr<TFiltraVendedor> motor_;
};
