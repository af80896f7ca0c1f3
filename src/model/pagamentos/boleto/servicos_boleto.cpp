/*
 * Keeps the process's one pointer to the desktop services for slips and hands out a fallback that
 * raises when none is set. The pointer is held, not owned, so a registered object must outlive its
 * registration.
 */
#include "model/pagamentos/boleto/servicos_boleto.h"

#include "core/funcoes/excecao.h"

namespace {

// FDefineBancoBoleto is not overridden here because the base class already raises for it.
class TServicosBoletoAusentes : public IServicosBoleto {
    [[noreturn]] static void naoImplementada() { throw Exception(QStringLiteral("Rotina não implementada!")); }

public:
    bool FEscolheConta(const QString&, int, TContaBoleto&) override { naoImplementada(); }
    QString EscolheDestino() override { naoImplementada(); }
    QStringList EnviarEmails(const QList<TEmailBoleto>&) override { naoImplementada(); }
    void ImprimirBoletos(const std::vector<TgbTitulo>&, const QString&, bool) override { naoImplementada(); }
};

IServicosBoleto*& registradosBoleto()
{
    static IServicosBoleto* servicos = nullptr;
    return servicos;
}

}  // namespace

namespace servicosBoleto {

// Returns the previous registration so that a caller can put it back; nullptr brings the raising
// fallback back.
IServicosBoleto* definir(IServicosBoleto* Servicos)
{
    IServicosBoleto* antes = registradosBoleto();
    registradosBoleto() = Servicos;
    return antes;
}

IServicosBoleto& atual()
{
    static TServicosBoletoAusentes ausentes;
    return registradosBoleto() ? *registradosBoleto() : ausentes;
}

}  // namespace servicosBoleto
