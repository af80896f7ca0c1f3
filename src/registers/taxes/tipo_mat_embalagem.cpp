/*
 * Holds the packaging-material texts in a fixed order and turns a stored position into its text;
 * since products store the position, reordering or inserting entries would change what saved
 * products mean.
 */
#include "registers/taxes/tipo_mat_embalagem.h"

TTipoMatEmbalagem::TTipoMatEmbalagem()
    : lista_{QStringLiteral("PL - Lavável rígida (plástico)"), QStringLiteral("ML - Lavável rígida (metal)"),
             QStringLiteral("VL - Lavável rígida (vidro)"), QStringLiteral("NC - Não lavável contaminada"),
             QStringLiteral("NN - Não lavavel não contamidada")}
{
}

std::unique_ptr<TTipoMatEmbalagem> TTipoMatEmbalagem::Criar()
{
    return std::unique_ptr<TTipoMatEmbalagem>(new TTipoMatEmbalagem);
}

QString TTipoMatEmbalagem::Texto(int Posicao) const
{
    return Posicao >= 0 && Posicao < lista_.size() ? lista_.at(Posicao) : QString();
}
