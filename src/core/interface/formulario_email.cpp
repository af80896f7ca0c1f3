#include "core/interface/formulario_email.h"

#include "core/funcoes/excecao.h"

std::unique_ptr<IFormularioEmail> IFormularioEmail::Criar()
{
    const auto& fabrica = Registro<TFabricaFormularioEmail>::atual();
    if (!fabrica)
        throw Exception(QStringLiteral("Rotina não implementada!"));
    return fabrica();
}

void IFormularioEmail::AdicionarAnexo(const QString&)
{
    registroDetalhe::naoImplementada();
}

void IFormularioEmail::DefinirTextoAlternativo(const QString&)
{
    registroDetalhe::naoImplementada();
}
