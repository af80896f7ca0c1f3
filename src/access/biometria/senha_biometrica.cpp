/*
 * Supplies the reader base that stands for an absent device, the candidate list and two checks on
 * the templates. The virtual device calls answer neutral values for a real reader to override,
 * while Ativar, Desativar and Reativar call them and raise their failures behind a text for the
 * user.
 */
#include "access/biometria/senha_biometrica.h"

#include "core/funcoes/excecao.h"

namespace {

const QString kErroAtivarLeitor = QStringLiteral(
    "Erro de comunicação com o leitor biométrico.\rVerifique se o mesmo possui seu respectivo driver instalado e se "
    "está conectado.\rNão será possível ativar o dispositivo.\rErro: ");
const QString kErroDesativarLeitor = QStringLiteral(
    "Erro de comunicação com leitor biométrico.\rVerifique se o mesmo possui seu respectivo driver instalado e se "
    "está conectado.\rNão será possível desativar o dispositivo.\rErro: ");

bool desativaComTexto(TSenhaBiometrica& leitor)
{
    try {
        return leitor.DesativaLeitor();
    } catch (const std::exception& e) {
        throw Exception(kErroDesativarLeitor + MensagemDe(e));
    }
}

}  // namespace

void TColecaoUsuarioBiometrico::Adiciona(std::unique_ptr<TUsuarioBiometrico> Item)
{
    itens_.push_back(std::move(Item));
}

TUsuarioBiometrico* TColecaoUsuarioBiometrico::Items(int Indice) const
{
    // With three items, 0 to 2 pass, while -1 and 3 raise; the cast below relies on this check.
    if (Indice < 0 || Indice >= Count())
        ErroIndiceLista(Indice);
    return itens_[static_cast<size_t>(Indice)].get();
}

int TSenhaBiometrica::IdDispositivo()
{
    return -1;
}

int TSenhaBiometrica::NumeroDispositivo()
{
    return 0;
}

QString TSenhaBiometrica::RetornaVersao()
{
    return {};
}

bool TSenhaBiometrica::Disponivel()
{
    return false;
}

bool TSenhaBiometrica::AtivaLeitor()
{
    return false;
}

bool TSenhaBiometrica::DesativaLeitor()
{
    return false;
}

void TSenhaBiometrica::DefineOperacao(quint8 Numero)
{
    Operacao = Numero;
}

std::unique_ptr<TUsuarioBiometrico> TSenhaBiometrica::IdentificaUsuario(const TColecaoUsuarioBiometrico&)
{
    return nullptr;
}

QString TSenhaBiometrica::RetornaTemplate()
{
    return {};
}

bool TSenhaBiometrica::Ativar()
{
    // A reader already available is not activated twice; Desativar mirrors this by answering true
    // when there is nothing to switch off.
    if (Disponivel())
        return true;
    try {
        return AtivaLeitor();
    } catch (const std::exception& e) {
        throw Exception(kErroAtivarLeitor + MensagemDe(e));
    }
}

bool TSenhaBiometrica::Desativar()
{
    if (!Disponivel())
        return true;
    return desativaComTexto(*this);
}

bool TSenhaBiometrica::Reativar()
{
    // Goes to the device even when Disponivel answers false, where Desativar would skip it and
    // report success. On this base DesativaLeitor answers false, so Reativar stops here.
    if (!desativaComTexto(*this))
        return false;
    return Ativar();
}

bool AlgumaDigital(const TDigitais& Digitais)
{
    return !Digitais.Digital1.isEmpty() || !Digitais.Digital2.isEmpty() || !Digitais.Digital3.isEmpty();
}

bool TodasDigitais(const TDigitais& Digitais)
{
    return !Digitais.Digital1.isEmpty() && !Digitais.Digital2.isEmpty() && !Digitais.Digital3.isEmpty();
}
