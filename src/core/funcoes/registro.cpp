#include "core/funcoes/registro.h"

#include "core/funcoes/excecao.h"

#include <QRegularExpression>

#include <vector>

namespace registroDetalhe {

void naoImplementada()
{
    throw Exception(QStringLiteral("Rotina não implementada!"));
}

namespace {

struct TSlot {
    const char* assinatura;
    bool (*ocupado)();
};

std::vector<TSlot>& catalogo()
{
    static std::vector<TSlot> lista;
    return lista;
}

// "const char* registroDetalhe::assinaturaDoTipo() [with I = IConsultaCEP]"
// names IConsultaCEP.
QString nomeDoTipo(const char* Assinatura)
{
    const QString texto = QString::fromLatin1(Assinatura);
    static const QRegularExpression com(QStringLiteral("\\[with I = (.*)\\]$"));
    const QRegularExpressionMatch achado = com.match(texto);
    return achado.hasMatch() ? achado.captured(1) : texto;
}

}  // namespace

bool catalogar(const char* Assinatura, bool (*Ocupado)())
{
    catalogo().push_back({Assinatura, Ocupado});
    return true;
}

}  // namespace registroDetalhe

QStringList SlotsRegistroVazios()
{
    QStringList vazios;
    for (const auto& slot : registroDetalhe::catalogo())
        if (!slot.ocupado())
            vazios << registroDetalhe::nomeDoTipo(slot.assinatura);
    vazios.removeDuplicates();
    vazios.sort();
    return vazios;
}
