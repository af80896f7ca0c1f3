#include "core/instalacao/info_maquina.h"

#include "core/funcoes/funcoes.h"

namespace {

TInfoMaquina* maquinaSubstituta = nullptr;

}  // namespace

TInfoMaquina* TInfoMaquina::get()
{
    static TInfoMaquina real;
    return maquinaSubstituta ? maquinaSubstituta : &real;
}

void TInfoMaquina::substituir(TInfoMaquina* Maquina)
{
    maquinaSubstituta = Maquina;
}

QString TInfoMaquina::SerieHD()
{
    // The disk does not change under a running program: read once.
    static const QString serie = TFuncoes::LerSerialDisco().trimmed();
    return serie;
}

QString TInfoMaquina::SerieVolume()
{
    return TFuncoes::LerSerialVolume();
}

QString TInfoMaquina::SerieMaquina()
{
    const QString serie = SerieHD();
    return serie.isEmpty() ? SerieVolume() : serie;
}

QString TInfoMaquina::NomeComputador()
{
    return TFuncoes::RetornarNomeComputador();
}
