#include "model/impostos/beneficios/codigo_beneficio_filial.h"

#include "core/db/condicao_sql.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/codigobeneficio_config.h"

#include <memory>

namespace codigoBeneficioFilial {

QStringList CodigosPadrao()
{
    return {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
            QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("60"),
            QStringLiteral("70"), QStringLiteral("90")};
}

void PConfiguraCodigoBeneficio(const QString& Estado)
{
    const QString uf = Estado.trimmed();
    if (uf.isEmpty())
        return;
    TCodigoBeneficioController* controller = TCodigoBeneficioController::get();
    const auto existentes =
        controller->RetornaConfiguracoes(TCondicaoSQL(QStringLiteral("WHERE UF = :UF"), {{QStringLiteral("UF"), uf}}));
    if (existentes && existentes->Count() > 0)
        return;
    TColCodigobeneficio_config novas;
    for (const QString& codigo : CodigosPadrao()) {
        auto config = std::make_unique<TCodigobeneficio_config>();
        config->SetUF(uf);
        config->SetCodigotributario(codigo);
        novas.Add(std::move(config));
    }
    controller->GravarConfiguracoes(&novas);
}

}  // namespace codigoBeneficioFilial
