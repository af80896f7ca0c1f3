#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TColPerfilimposto;
class TPerfilimposto_config;

// The rules of the tax-profile selection settings: which kinds of taxation
// (by fiscal classification, by market segment) the installation uses, the
// order in which they are tried, and whether invoices take the CSOSN from
// the profile. No widgets: the settings dialog shows what these give.
namespace regrasPerfilImpostoConfig {

// The entries of the priority list.
QString Classificacao();  // "Classificação fiscal"
QString Segmento();       // "Segmento de mercado"

// The entry of each checked kind appended when missing, and the entry of
// each clear one removed: classification first, then segment.
void PreencheOrdemPrioridade(QStringList& Ordem, bool UsaClassificacao, bool UsaSegmento);

struct TConfiguracaoCarregada {
    std::unique_ptr<TPerfilimposto_config> Config;  // never null
    QStringList Ordem;
    // Whether the priority can be changed: a kind was on when loaded.
    bool PrioridadeHabilitada = false;
};

// The stored settings with their priority list: the entries of the kinds
// on, then, for each kind on whose stored position is 1 or more, the entry
// at that position swapped with the kind's own.
TConfiguracaoCarregada Carrega();

// Saves the three switches on the loaded settings (the rest kept as loaded)
// and the positions of the two entries in Ordem (-1 when absent), all in
// one transaction. Raises "Falha ao gravar os dados da Configuração do
// Perfil de Imposto: " and the cause.
void Grava(TPerfilimposto_config& Config, bool UsaClassificacao, bool UsaSegmento, bool ConsiderarCSOSN,
           const QStringList& Ordem);

// The warning that keeps a kind from being switched off while profiles
// hold taxations of that kind (at most 10 of them listed for
// classifications, 11 for segments); empty when none does.
QString AvisoDesmarcar(bool Classificacao, const TColPerfilimposto* Perfis);

// The profiles that hold taxations of that kind.
std::unique_ptr<TColPerfilimposto> PerfisQueUsam(bool Classificacao);

}  // namespace regrasPerfilImpostoConfig
