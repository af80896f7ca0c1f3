#pragma once

// The texts of the screens that could not read the installation's settings
// row, which name its table.
namespace textosParacad {

inline const char16_t* const FalhaAbrir =
    u"Problemas ao abrir tabela ParaCad. Atualize a base de dados para solucionar o problema.";
inline const char16_t* const VerifiqueTabela = u"Verifique se a Tabela \"paracad\" está gravada corretamente,";

}  // namespace textosParacad
