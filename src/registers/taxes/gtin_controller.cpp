/*
 * Judges a typed product reference as a barcode and, when asked to, lets the user overrule a
 * failure. Registrar() puts the check in a registry slot; FValidaGTIN() decides, and leaves in
 * Mantida whether the last pass came from the user's Yes.
 */
#include "registers/taxes/gtin_controller.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "model/produto/comum/validacao_gtin.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<TGTINController> instanciaGtin;

}  // namespace

TGTINController* TGTINController::get()
{
    if (!instanciaGtin)
        instanciaGtin.reset(new TGTINController);
    return instanciaGtin.get();
}

void TGTINController::destruirInstancia()
{
    instanciaGtin.reset();
}

void TGTINController::Registrar()
{
    // Resolves get() at each call, so the slot keeps working after destruirInstancia().
    Registro<validacaoGtin::Validador>::registrar(
        [](const QString& Codigo, bool Perguntar) { return get()->FValidaGTIN(Codigo, Perguntar); });
}

bool TGTINController::FValidaGTIN(const QString& Referencia, bool Perguntar)
{
    // Cleared before the blank test, so a Yes given to an earlier reference never carries over.
    Mantida = false;
    if (Referencia.trimmed().isEmpty())
        return true;
    QString sujeito;
    QString mensagem;
    bool falhaPrefixo = false;
    if (!TFuncoes::ValidarPrefixoGTIN(Referencia)) {
        sujeito = u"O prefixo"_s;
        falhaPrefixo = true;
    } else if (!TFuncoes::ValidarCodigoBarras(Referencia)) {
        sujeito = u"O dígito verificador"_s;
    } else if (!TFuncoes::CodigoBarrasNacional(Referencia)) {
        mensagem = u"Referência com prefixo diferente do Brasil (iniciado em 789 ou 790)."_s;
    } else {
        return true;
    }
    if (!Perguntar)
        return false;
    // The national-prefix case brings its whole sentence; the other two are built from sujeito,
    // with falhaPrefixo picking the ending.
    if (mensagem.isEmpty())
        mensagem = sujeito + u" da referência"_s
                   + (falhaPrefixo ? u" do produto é inválida de acordo com a GS1."_s : u" do produto é inválido."_s);
    if (!TMessageUtil::Confirmar(mensagem + u"\rAtenção: A SEFAZ pode rejeitar a emissão da sua NFe/NFCe por conta "
                                            u"das validações do GTIN(código de barras).\rDeseja manter essa "
                                            u"referência?"_s))
        return false;
    Mantida = true;
    return true;
}

bool TGTINController::FValidaGTINMantida(const QString& Referencia, bool& Mantida, bool Perguntar)
{
    if (!FValidaGTIN(Referencia, Perguntar))
        return false;
    // The parameter hides the member here, hence this->.
    Mantida = this->Mantida;
    return true;
}
