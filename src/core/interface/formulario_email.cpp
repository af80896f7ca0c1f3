#include "core/interface/formulario_email.h"

#include "core/funcoes/excecao.h"

namespace {

IFormularioEmail::Fabrica& fabricaFormularioEmail()
{
    static IFormularioEmail::Fabrica fabrica;
    return fabrica;
}

}  // namespace

void IFormularioEmail::Registrar(Fabrica Criador)
{
    fabricaFormularioEmail() = std::move(Criador);
}

std::unique_ptr<IFormularioEmail> IFormularioEmail::Criar()
{
    if (!fabricaFormularioEmail())
        throw Exception(QStringLiteral("Rotina não implementada!"));
    return fabricaFormularioEmail()();
}
